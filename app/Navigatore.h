#pragma once

#include "core/Ambiente.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class FormEsercizio;

// Moves between the screens, so that exactly one is open: the target screen
// is made and shown first, then the screen the event came from is closed.
// Each screen says by a signal where it is done, and the navigator moves on.
// The exercise screens are given at construction, in menu order (number 1
// first), which keeps the shell free of the exercises it opens.
class Navigatore : public QObject
{
    Q_OBJECT
public:
    using Fabbrica = std::function<FormEsercizio *(Ambiente &)>;
    using Termina = std::function<void()>;

    Navigatore(Ambiente &ambiente, std::vector<Fabbrica> esercizi, Termina termina, QObject *parent = nullptr);

    // The title screen, shown once per run.
    QWidget *Avvia();
    void VaiAlMenu(QWidget *daChiudere);
    // Opens exercise "numero" from the menu; a number with no screen opens nothing.
    void ApriEsercizio(int numero, QWidget *daChiudere);
    // "Vuoi uscire dal programma?": on Yes the program ends at once.
    void ChiediUscita();

    // Fits the open screen again to its screen's available area, which has
    // changed size.
    void Riadatta();

    // The screen that is open now.
    QWidget *SchermoAperto() const { return m_aperto; }

    // Shows a screen frameless over the whole available area of its screen.
    // showMaximized alone does nothing without a window manager.
    static void MostraATuttoSchermo(QWidget *schermo);

private:
    void Passa(QWidget *nuovo, QWidget *daChiudere);
    // The geometry of a screen over the whole available area, its designed
    // area centred in it.
    static void Adatta(QWidget *schermo);

    Ambiente &m_ambiente;
    Termina m_termina;
    std::vector<Fabbrica> m_esercizi;
    QPointer<QWidget> m_aperto;
};
