/*
 * Drives the program's screens for the tests: opens an exercise by clicking its menu button, types
 * into its boxes, reads which face it shows and closes what is left open. Opening goes in steps,
 * each needing the one before: the menu, the click, the active window, then the screen's own sign
 * that it has been entered. The helpers that list or close windows work on the application's
 * top-level widgets, whichever bench opened them.
 */
#include "Banco.h"

#include "app/FormMenu.h"
#include "frame/FormEsercizio.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Members are built in header order, suoni before cartella, so the folder choice is repeated here
// instead of being read from the member.
Banco::Banco(const QString &cartellaContenuti, std::vector<Navigatore::Fabbrica> esercizi)
    : suoni(caso, riproduttore,
            cartellaContenuti.isEmpty() ? QStringLiteral(SPARTELLE_CARTELLA_PROVA) : cartellaContenuti)
    , cartella(cartellaContenuti.isEmpty() ? QStringLiteral(SPARTELLE_CARTELLA_PROVA) : cartellaContenuti)
    , ambiente{caso, punteggio, suoni, dialoghi, cartella}
    , navigatore(ambiente, std::move(esercizi), [this] { ++Terminazioni; })
{
}

Banco::~Banco() { ChiudiTutto(); }

FormEsercizio *Banco::ApriEsercizio(int numero) { return ApriDalMenu(navigatore, numero); }

QPointer<FormEsercizio> Banco::ApriDalMenu(Navigatore &navigatore, int numero)
{
    navigatore.VaiAlMenu(navigatore.SchermoAperto());
    auto *menu = qobject_cast<FormMenu *>(navigatore.SchermoAperto());
    if (!menu)
        return nullptr;
    // In menu order, not by button number: exercise 1 is Command6, exercise 2 is Command2.
    Pulsante *pulsanti[] = {menu->Command6, menu->Command2, menu->Command3, menu->Command4, menu->Command5};
    if (numero < 1 || numero > 5)
        return nullptr;
    pulsanti[numero - 1]->click();
    auto *esercizio = qobject_cast<FormEsercizio *>(navigatore.SchermoAperto());
    if (!esercizio)
        return nullptr;
    // Watched from here on: a screen that cannot start goes back to the menu
    // while we wait, and is deleted under our feet.
    QPointer<FormEsercizio> guardato(esercizio);
    // The wait also ends when the screen is deleted, so the pointer is tested again before it is
    // used.
    if (!QTest::qWaitFor([&] { return !guardato || guardato->isActiveWindow(); }, 5000) || !guardato)
        return nullptr;
    if (!QTest::qWaitFor([&] { return !guardato || guardato->Flusso().Entrato(); }, 5000) || !guardato)
        return nullptr;
    QCoreApplication::processEvents();
    return guardato;
}

QList<QWidget *> Banco::SchermiVisibili()
{
    QList<QWidget *> visibili;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QDialog *>(w) && !w->testAttribute(Qt::WA_DontShowOnScreen)
            && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            visibili << w;
    return visibili;
}

void Banco::ChiudiTutto()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    // processEvents leaves deferred deletes alone, so they are sent explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool Banco::FacciaTriste(FormEsercizio *f)
{
    // Siblings are painted in child order, so the later one lies on top.
    const QObjectList &figli = f->ComandoIconaNo->parent()->children();
    return f->ComandoIconaNo->isVisible() && figli.indexOf(f->ComandoIconaNo) > figli.indexOf(f->ComandoIconaSi);
}

bool Banco::FacciaRide(FormEsercizio *f) { return f->ComandoIconaSi->isVisible() && !f->ComandoIconaNo->isVisible(); }

void Banco::Invio(QWidget *w, Qt::Key tasto)
{
    QTest::keyPress(w, tasto);
    QTest::keyRelease(w, tasto);
}

void Banco::Scrivi(QWidget *casella, const QString &testo)
{
    if (auto *e = qobject_cast<QLineEdit *>(casella))
        e->clear();
    QTest::keyClicks(casella, testo);
    Invio(casella);
}
