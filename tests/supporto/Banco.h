#pragma once

#include "DialoghiCopione.h"
#include "FonteCopione.h"
#include "GuardiaModali.h"
#include "RiproduttoreRegistratore.h"

#include "app/Esercizi.h"
#include "app/Navigatore.h"
#include "core/Ambiente.h"
#include "core/Punteggio.h"
#include "core/Suoni.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class FormEsercizio;
class QWidget;

// A test bench: the whole program wired to fakes (scripted random source,
// recording sound player, scripted message boxes) over a chosen content
// folder. Its GuardiaModali watches for any real modal window, which no test
// should meet unawares: such a window is recorded in Modali and closed, so
// the test fails instead of hanging.
class Banco : public QObject
{
    Q_OBJECT
public:
    // The exercise screens, in menu order: the program's own five
    // (app/Esercizi) unless others are given.
    explicit Banco(const QString &cartella = QString(), std::vector<Navigatore::Fabbrica> esercizi = Esercizi());
    ~Banco() override;

    // Opens exercise "numero" from a fresh menu made by "navigatore" (closing
    // the screen open before) and waits until it has been entered. Null when
    // it did not open, or was closed while being waited for.
    static QPointer<FormEsercizio> ApriDalMenu(Navigatore &navigatore, int numero);

    // Opens exercise "numero" from a fresh menu (closing the screen open
    // before) and waits until it is entered. The menu takes one draw for its
    // background before the exercise takes its own: the bench scripts it
    // (Palette16(1)) ahead of whatever the test has scripted, so a test
    // scripts only its questions. Null when the screen gave up and went back
    // to the menu.
    FormEsercizio *ApriEsercizio(int numero);

    // Opens exercise "numero" as ApriEsercizio does, as its own class F.
    // Null when it did not open as an F.
    template <class F> F *Apri(int numero) { return qobject_cast<F *>(ApriEsercizio(numero)); }

    // The visible top-level screens (message boxes aside).
    static QList<QWidget *> SchermiVisibili();

    // Closes every screen still open, so the next test starts from nothing.
    static void ChiudiTutto();

    // Which face a screen shows: the sad one is visible and lies on top of
    // the laughing one; or the laughing one alone.
    static bool FacciaTriste(FormEsercizio *f);
    static bool FacciaRide(FormEsercizio *f);

    // Enter pressed and released in a widget, as a child types it.
    static void Invio(QWidget *w, Qt::Key tasto = Qt::Key_Return);
    // Text typed into a box (replacing what it held), then Enter.
    static void Scrivi(QWidget *casella, const QString &testo);

    FonteCopione caso;
    Punteggio punteggio;
    RiproduttoreRegistratore riproduttore;
    Suoni suoni;
    DialoghiCopione dialoghi;
    QString cartella;
    Ambiente ambiente;
    Navigatore navigatore;
    int Terminazioni = 0;

    // Held while the test answers a real box it opened on purpose.
    [[nodiscard]] GuardiaModali::Permesso PermettiBox() { return GuardiaModali::Permesso(m_guardia); }

private:
    GuardiaModali m_guardia;

public:
    QStringList &Modali = m_guardia.Modali;
};
