#pragma once

#include "core/Ambiente.h"
#include "frame/Navigazione.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class FormEsercizio;

// Moves between the screens, so that exactly one is open: the target screen
// is made and shown first, then the screen the event came from is closed.
// Exercise screens are registered by number (1 to 5, in menu order), which
// keeps the shell free of the exercises it opens.
class Navigatore : public QObject, public Navigazione
{
    Q_OBJECT
public:
    using Fabbrica = std::function<FormEsercizio *(Ambiente &, Navigazione &)>;
    using Termina = std::function<void()>;

    Navigatore(Ambiente &ambiente, Termina termina, QObject *parent = nullptr);

    void RegistraEsercizio(int numero, Fabbrica fabbrica);
    bool HaEsercizio(int numero) const;

    // The title screen, shown once per run.
    QWidget *Avvia();
    void VaiAlMenu(QWidget *daChiudere) override;
    // Opens exercise "numero" from the menu; a number with no screen opens nothing.
    void ApriEsercizio(int numero, QWidget *daChiudere);
    // "Vuoi uscire dal programma?": on Yes the program ends at once.
    void ChiediUscita();

    // The screen that is open now.
    QWidget *SchermoAperto() const { return m_aperto; }

    // Shows a screen frameless over the whole available area of its screen.
    // showMaximized alone does nothing without a window manager.
    static void MostraATuttoSchermo(QWidget *schermo);

private:
    void Passa(QWidget *nuovo, QWidget *daChiudere);

    Ambiente &m_ambiente;
    Termina m_termina;
    std::map<int, Fabbrica> m_esercizi;
    QPointer<QWidget> m_aperto;
};
