#pragma once

#include "core/Ambiente.h"
#include "core/Annunci.h"
#include "core/RispostaFrazione.h"

#include <QObject>

class VistaEsercizio;

// The rules every exercise screen shares, apart from any widget: the entry
// steps, the correct and the wrong sequence, the reset of the counts, the
// information box and the way back to the menu, each in its fixed order.
// What is to be shown it signals, one step at a time, and the window wires
// the signals to its faces and captions; the screen's own preparation and
// questions it asks for through VistaEsercizio. The screen gives the
// child's answers here.
class FlussoEsercizio : public QObject
{
    Q_OBJECT
public:
    enum class Faccia { Ride, Triste };

    FlussoEsercizio(Ambiente &ambiente, VistaEsercizio &vista, QObject *parent = nullptr);

    // The entry steps: counts to 0, the screen's own preparation, both
    // captions "0", the first question. They run once per screen, however
    // often they are asked for afterwards; a preparation that fails gives
    // up instead (Rinuncia).
    void Entra();
    bool Entrato() const { return m_entrato; }
    // True once the screen has gone back to the menu.
    bool Abbandonato() const { return m_abbandonato; }

    // Laughing face, one more right answer and its caption, a success sound,
    // the next question.
    void SequenzaEsatta();
    // Sad face, one more wrong answer, the failure sound, then its caption;
    // the question stays. What the child answered is told back.
    void SequenzaErrata(const Annunci::Risposta &risposta = {});
    // The sequence a checked answer leads to: the correct one when it is
    // right, the wrong one otherwise.
    void Concludi(bool esatta, const Annunci::Risposta &risposta = {});
    // The sequence an answer of the two-box fraction leads to, if any.
    void Concludi(RispostaFrazione::Esito esito, const Annunci::Risposta &risposta = {});

    // "Azzera conteggio": both captions "0", then both counts 0. The faces,
    // the question and the sounds are left alone.
    void AzzeraConteggio();
    // "Informazioni": the author's box; nothing else changes.
    void MostraInformazioni();
    // "Esci": back to the menu on Yes; No changes nothing.
    void ChiediRitorno();
    // Back to the menu without asking (once; later calls do nothing).
    void Abbandona();
    // The screen cannot go on: the warning that says why, then back to the
    // menu without asking. Nothing once the screen has left.
    void Rinuncia(const QString &avviso);

signals:
    // Ride: the laughing face shows, then the sad one is hidden. Triste: the
    // laughing face is hidden, then the sad one shows.
    void MostraFaccia(FlussoEsercizio::Faccia faccia);
    // The captions of the two counts, as the flow writes them.
    void ScriviEsatti(const QString &testo);
    void ScriviErrati(const QString &testo);
    // Show the menu and close this screen.
    void TornaAlMenu();
    // One sentence for a child who listens, saying what has just changed
    // on the screen: what to do on entry, the question a right answer
    // brought, the reset. Each comes after everything it speaks of is on
    // show.
    void Annuncia(const QString &testo);
    // The outcome of an answer and both counts, to be said before anything
    // the answer goes on to change (the next question, the focus it moves,
    // which the screen reader tells as they come): the child hears first
    // whether it was right.
    void AnnunciaSubito(const QString &testo);

private:
    Ambiente &m_ambiente;
    VistaEsercizio &m_vista;
    bool m_entrato = false;
    bool m_abbandonato = false;
};
