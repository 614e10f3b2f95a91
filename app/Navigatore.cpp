/*
 * Carries the program from title to menu to exercise and back. Each screen is made here and its
 * signals connected, and then Passa records it, shows it, arms the guards against stray clicks and
 * keys, and closes the screen before it. An exercise has one more step, Apri, which can fail
 * before Passa is reached. Leaving goes through ChiediUscita from the title and the menu alike.
 */
#include "app/Navigatore.h"

#include "app/Centratura.h"
#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "core/Dialoghi.h"
#include "core/Ingrandimento.h"
#include "frame/FormEsercizio.h"
#include "frame/GuardiaDoppioClic.h"
#include "frame/GuardiaTasti.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

Navigatore::Navigatore(Ambiente &ambiente, std::vector<Fabbrica> esercizi, Termina termina, QObject *parent)
    : QObject(parent)
    , m_ambiente(ambiente)
    , m_termina(std::move(termina))
    , m_esercizi(std::move(esercizi))
{
}

QWidget *Navigatore::Avvia()
{
    auto *avvio = new FormAvvio(m_ambiente.caso);
    connect(avvio, &FormAvvio::Avvio, this, [this, avvio] { VaiAlMenu(avvio); });
    connect(avvio, &FormAvvio::Esci, this, &Navigatore::ChiediUscita);
    Passa(avvio, nullptr);
    return avvio;
}

void Navigatore::VaiAlMenu(QWidget *daChiudere)
{
    auto *menu = new FormMenu(m_ambiente.caso);
    connect(menu, &FormMenu::Scelto, this, [this, menu](int n) { ApriEsercizio(n, menu); });
    connect(menu, &FormMenu::Esci, this, &Navigatore::ChiediUscita);
    Passa(menu, daChiudere);
}

void Navigatore::ApriEsercizio(int numero, QWidget *daChiudere)
{
    // With five factories, 0 and 6 are refused, and so is an empty factory; the menu then stays
    // open.
    if (numero < 1 || std::size_t(numero) > m_esercizi.size() || !m_esercizi[std::size_t(numero) - 1])
        return;
    FormEsercizio *esercizio = m_esercizi[std::size_t(numero) - 1](m_ambiente);
    if (!esercizio)
        return;
    // Connected before Apri, because a screen that cannot start leads back to the menu during that
    // call.
    connect(esercizio, &FormEsercizio::Finito, this, [this, esercizio] { VaiAlMenu(esercizio); });
    // A screen that could not start has already opened a new menu.
    if (!esercizio->Apri()) {
        // The new menu closed only the failed exercise; the menu that was clicked is still open.
        if (daChiudere)
            daChiudere->close();
        return;
    }
    Passa(esercizio, daChiudere);
}

void Navigatore::ChiediUscita()
{
    if (m_ambiente.dialoghi.ChiediSiNo(QStringLiteral("Vuoi uscire dal programma?")))
        m_termina();
}

void Navigatore::Passa(QWidget *nuovo, QWidget *daChiudere)
{
    m_aperto = nuovo;
    MostraATuttoSchermo(nuovo);
    // A double click on what opened this screen must not act on it, nor a
    // key held down on it, nor a second quick press of the key that opened
    // it. The first screen came by no press of the child's.
    GuardiaDoppioClic::Arma(nuovo, daChiudere);
    if (daChiudere)
        GuardiaTasti::ArmaFinestra(nuovo);
    else
        GuardiaTasti::Arma();
    // Closed last: with no window left open, even for a moment, Qt would by default end the
    // program.
    if (daChiudere && daChiudere != nuovo)
        daChiudere->close();
}

void Navigatore::Riadatta()
{
    // The QPointer turns null when the screen is deleted, so a late size change does no harm.
    if (m_aperto)
        Adatta(m_aperto);
}

void Navigatore::Adatta(QWidget *schermo)
{
    QScreen *s = schermo->screen() ? schermo->screen() : QGuiApplication::primaryScreen();
    if (s) {
        schermo->setGeometry(Ingrandimento::Coprente(s->availableGeometry(), s->devicePixelRatio()));
        Centratura::Centra(schermo, s->availableGeometry().width(), s->availableGeometry().height());
    }
}

void Navigatore::MostraATuttoSchermo(QWidget *schermo)
{
    // Placed and centred before showing, so the first paint already has the controls where they
    // belong.
    Adatta(schermo);
    schermo->showMaximized();
    schermo->activateWindow();
}
