#pragma once

#include "core/Ambiente.h"
#include "core/FlussoEsercizio.h"
#include "core/VistaEsercizio.h"

#include <QMainWindow>

class QAction;
class QLabel;

// The window that every exercise screen shares: frameless and maximised,
// with the two counts, the two faces and the menu bar ("Azzera conteggio",
// "Informazioni", "Esci"). It shows what its FlussoEsercizio decides (the
// entry steps, the two sequences every answer ends in, the reset) and
// forwards the menu's items and the screen's answers to it. A screen adds
// its own controls on Area() and its own NuovaDomanda. When the flow leaves
// for the menu the screen says so with Finito, and whoever opened it moves on.
class FormEsercizio : public QMainWindow, private VistaEsercizio
{
    Q_OBJECT
public:
    // When the entry steps run: as soon as the screen is made (before it is
    // first drawn), or once it has been shown and has become the active window.
    enum class Entrata { AllaCreazione, AllAttivazione };

    FormEsercizio(Ambiente &ambiente, Entrata entrata, QWidget *parent = nullptr);

    Entrata ModoEntrata() const { return m_modoEntrata; }

    // Readies a new screen to be shown, and says whether to show it: one
    // that enters at creation runs its entry steps here (one that enters on
    // activation runs them once it is on show). False when the screen could
    // not start: it has told the child why, and has already sent Finito.
    bool Apri();

    // The entry steps (FlussoEsercizio::Entra), once per screen.
    void Entra() { m_flusso.Entra(); }
    bool Entrato() const { return m_flusso.Entrato(); }
    // True once the screen has gone back to the menu.
    bool Abbandonato() const { return m_flusso.Abbandonato(); }

    // "Azzera conteggio": captions "0", then counts 0. The faces stay.
    void AzzeraConteggio() { m_flusso.AzzeraConteggio(); }
    // "Informazioni": the author's box; nothing else changes.
    void MostraInformazioni() { m_flusso.MostraInformazioni(); }
    // "Esci": back to the menu on Yes; No changes nothing.
    void ChiediRitorno() { m_flusso.ChiediRitorno(); }

    QLabel *ComandoIconaNo = nullptr; // the sad face, over the laughing one
    QLabel *ComandoIconaSi = nullptr; // the laughing face
    QLabel *Label1 = nullptr;         // "Esatti"
    QLabel *EtichettaEsatti = nullptr;
    QLabel *Label2 = nullptr; // "Errati"
    QLabel *EtichettaErrati = nullptr;
    QAction *MenuAzzera = nullptr;
    QAction *MenuInformazioni = nullptr;
    QAction *mnuesci = nullptr; // "Esci", back to the menu

signals:
    // The screen is done: "Esci" was answered Yes, or the screen cannot go
    // on and has said why. Whoever opened it shows the menu and closes it.
    void Finito();

protected:
    // The screen's own preparation before the captions and the first
    // question (reading a list, say). A warning means the screen cannot
    // run: the flow shows it and goes back to the menu.
    std::optional<QString> Preparazione() override { return std::nullopt; }
    // A new question on this screen: on entry, and after every right answer.
    void NuovaDomanda() override = 0;

    // Laughing face, one more right answer, a success sound, a new question.
    void SequenzaEsatta() { m_flusso.SequenzaEsatta(); }
    // Sad face, one more wrong answer, the failure sound; the question stays.
    void SequenzaErrata() { m_flusso.SequenzaErrata(); }
    // The sequence a checked answer leads to, right or wrong.
    void Concludi(bool esatta) { m_flusso.Concludi(esatta); }
    // The sequence an answer of the two-box fraction leads to, if any.
    void Concludi(RispostaFrazione::Esito esito) { m_flusso.Concludi(esito); }

    // The background of the screen's area (the menu bar keeps its own).
    void ImpostaSfondo(const QColor &colore);

    // The screen cannot go on: the warning, then the menu without asking.
    void Rinuncia(const QString &avviso) { m_flusso.Rinuncia(avviso); }

    QWidget *Area() const { return m_area; }
    Ambiente &Amb() const { return m_ambiente; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void MostraFaccia(Faccia faccia) override;
    void ScriviEsatti(const QString &testo) override;
    void ScriviErrati(const QString &testo) override;
    // Runs exactly when a right answer has brought the next question, and
    // only then: the place for anything that must start with it.
    void DomandaSeguente() final;
    void TornaAlMenu() override;

    // Tells a screen reader which face the child sees: the one on top that
    // is visible. Kept in step with the faces' visibility, whoever changes it.
    void DescriviVolti();

    Ambiente &m_ambiente;
    Entrata m_modoEntrata;
    FlussoEsercizio m_flusso;
    QWidget *m_area = nullptr;
};
