#pragma once

#include "core/Ambiente.h"
#include "core/FlussoEsercizio.h"
#include "core/VistaEsercizio.h"

#include <QMainWindow>

class Annunciatore;
class QAction;
class QLabel;

// The window that every exercise screen shares: frameless and maximised,
// with the two counts, the two faces and the menu bar ("Azzera conteggio",
// "Informazioni", "Esci"). It shows what its FlussoEsercizio decides (the
// entry steps, the two sequences every answer ends in, the reset) and hands
// the menu's items to it. A screen adds its own controls on Area() and its
// own NuovaDomanda, and gives its answers to Flusso(). When the flow leaves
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

    // The rules this screen runs, in their fixed order: the entry, the
    // sequences its answers end in, the menu's items, the way back.
    FlussoEsercizio &Flusso() { return m_flusso; }
    const FlussoEsercizio &Flusso() const { return m_flusso; }

    QLabel *ComandoIconaNo = nullptr; // the sad face, over the laughing one
    QLabel *ComandoIconaSi = nullptr; // the laughing face
    QLabel *Label1 = nullptr;         // "Esatti"
    QLabel *EtichettaEsatti = nullptr;
    QLabel *Label2 = nullptr; // "Errati"
    QLabel *EtichettaErrati = nullptr;
    QAction *MenuAzzera = nullptr;
    QAction *MenuInformazioni = nullptr;
    QAction *mnuesci = nullptr; // "Esci", back to the menu
    // What the flow tells a child who listens, spoken by the screen reader.
    Annunciatore *EtichettaAnnunci = nullptr;
    // The outcomes of answers, at once. A label of their own: a screen
    // reader reads a notification's words when it comes to it, so the
    // question that follows an outcome at once would take its place.
    Annunciatore *EtichettaEsiti = nullptr;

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
    virtual void NuovaDomanda() = 0;
    // The question on show, told in words, with what to do.
    QString DomandaParlata() const override = 0;

    // The background of the screen's area (the menu bar keeps its own).
    void ImpostaSfondo(const QColor &colore);

    QWidget *Area() const { return m_area; }
    Ambiente &Amb() const { return m_ambiente; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    // The face the flow signals.
    void MostraVolto(FlussoEsercizio::Faccia faccia);
    // The screen's NuovaDomanda, and what the frame starts with a question
    // that a right answer brought (and only then).
    void NuovaDomanda(Occasione occasione) final;

    // Tells a screen reader which face the child sees: the one on top that
    // is visible. Kept in step with the faces' visibility, whoever changes it.
    void DescriviVolti();

    Ambiente &m_ambiente;
    Entrata m_modoEntrata;
    FlussoEsercizio m_flusso;
    QWidget *m_area = nullptr;
};
