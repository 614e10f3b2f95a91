#pragma once

#include "core/Ambiente.h"

#include <QMainWindow>

class QAction;
class QLabel;
class Navigazione;

// The frame that every exercise screen shares: a frameless maximised window
// with the two counts, the two faces, the sounds and the menu bar
// ("Azzera conteggio", "Informazioni", "Esci"), and the two sequences that
// every answer ends in. A screen adds its own controls on Area() and its
// own NuovaDomanda.
class FormEsercizio : public QMainWindow
{
    Q_OBJECT
public:
    // When the entry steps run: as soon as the screen is made (before it is
    // first drawn), or once it has been shown and has become the active window.
    enum class Entrata { AllaCreazione, AllAttivazione };

    FormEsercizio(Ambiente &ambiente, Navigazione &navigazione, Entrata entrata, QWidget *parent = nullptr);

    Entrata ModoEntrata() const { return m_modoEntrata; }

    // The entry steps: counts to 0, the screen's own preparation, both
    // captions "0", the first question. They run once per screen, however
    // often the window is activated again afterwards.
    void Entra();
    bool Entrato() const { return m_entrato; }
    // True once the screen has gone back to the menu.
    bool Abbandonato() const { return m_abbandonato; }

    // "Azzera conteggio": captions "0", then counts 0. The faces stay.
    void AzzeraConteggio();
    // "Informazioni": the author's box; nothing else changes.
    void MostraInformazioni();
    // "Esci": back to the menu on Yes; No changes nothing.
    void ChiediRitorno();

    QLabel *ComandoIconaNo = nullptr; // the sad face, over the laughing one
    QLabel *ComandoIconaSi = nullptr; // the laughing face
    QLabel *Label1 = nullptr;         // "Esatti"
    QLabel *EtichettaEsatti = nullptr;
    QLabel *Label2 = nullptr; // "Errati"
    QLabel *EtichettaErrati = nullptr;
    QAction *MenuAzzera = nullptr;
    QAction *MenuInformazioni = nullptr;
    QAction *mnuesci = nullptr; // "Esci", back to the menu

protected:
    // The screen's own preparation before the captions and the first
    // question (reading a list, say). False means the screen cannot run:
    // it has told the child why, and the frame goes back to the menu.
    virtual bool Preparazione() { return true; }
    virtual void NuovaDomanda() = 0;

    // Laughing face, one more right answer, a success sound, a new question.
    void SequenzaEsatta();
    // Sad face, one more wrong answer, the failure sound; the question stays.
    void SequenzaErrata();

    // The background of the screen's area (the menu bar keeps its own).
    void ImpostaSfondo(const QColor &colore);

    // Leave for the menu without asking, after the screen has said why.
    void Abbandona();

    QWidget *Area() const { return m_area; }
    Ambiente &Amb() const { return m_ambiente; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Tells a screen reader which face the child sees: the one on top that
    // is visible. Kept in step with the faces' visibility, whoever changes it.
    void DescriviVolti();

    Ambiente &m_ambiente;
    Navigazione &m_navigazione;
    Entrata m_modoEntrata;
    QWidget *m_area = nullptr;
    bool m_entrato = false;
    bool m_abbandonato = false;
};
