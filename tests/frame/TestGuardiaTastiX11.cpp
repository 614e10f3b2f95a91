#include "frame/GuardiaTasti.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
// Xlib names its event types in macros: the key events here are Qt's.
#undef KeyPress

#include <functional>

// The guard against held keys on a real X server, with the server's own key
// repeat: what the program sees of a held key depends on when it reads the
// events the server queued for it, which only a real server shows.

namespace {
// A screen that counts the Enter presses that reach it, and does something
// on the first one.
class Schermo : public QWidget
{
public:
    int premuti = 0;
    // The presses that reach it as new ones, not as a held key's repeats.
    int nuove = 0;
    std::function<void()> alPrimo;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() != Qt::Key_Return)
            return QWidget::keyPressEvent(e);
        if (!e->isAutoRepeat())
            ++nuove;
        if (++premuti == 1 && alPrimo)
            alPrimo();
    }
};

// Counts the key presses that come to a window, before the guard (the
// filter installed last is asked first) has had its say.
class Arrivi : public QObject
{
public:
    explicit Arrivi(QWindow *finestra)
        : m_finestra(finestra)
    {
        qApp->installEventFilter(this);
    }
    int premuti = 0;

protected:
    bool eventFilter(QObject *oggetto, QEvent *e) override
    {
        if (oggetto == m_finestra && e->type() == QEvent::KeyPress)
            ++premuti;
        return false;
    }

private:
    QWindow *m_finestra;
};

// xdotool, waited for without going through the program's events: what the
// server sends meanwhile stays queued for the program, as on a busy machine.
void Xdotool(const QStringList &argomenti)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argomenti);
    QVERIFY2(p.waitForFinished(10000), "xdotool did not finish");
    QCOMPARE(p.exitCode(), 0);
}

Display *Server() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(); }

// The server's key repeat, as "xset r rate" sets it: the delay before the
// first repeat and the interval between repeats, in ms.
void Ripetizione(unsigned ritardo, unsigned intervallo)
{
    QVERIFY(XkbSetAutoRepeatRate(Server(), XkbUseCoreKbd, ritardo, intervallo));
    XSync(Server(), False);
}
}

class TestGuardiaTastiX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tenutoSulNuovoSchermo_data();
    void tenutoSulNuovoSchermo();
    void ripetizioneLenta_data();
    void ripetizioneLenta();
    void subitoDopoLaComparsa();
    void cleanupTestCase();
};

void TestGuardiaTastiX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // A long delay set before the program starts, as a desktop's settings
    // for a child with motor difficulties have it.
    Ripetizione(2000, 40);
    GuardiaTasti::Installa();
    Ripetizione(660, 40);
}

void TestGuardiaTastiX11::cleanupTestCase() { Ripetizione(660, 40); }

void TestGuardiaTastiX11::tenutoSulNuovoSchermo_data()
{
    QTest::addColumn<bool>("rilascioPerso");
    // The screen that the key opened has the keyboard at once, but the
    // program is late to read that it has: the repeats, and the release,
    // are queued behind the news.
    QTest::newRow("released before the program reads the new focus") << false;
    // The key is let go while no window has the keyboard: its release
    // reaches no window of ours, and only the server can tell it is up.
    QTest::newRow("released while no window has the keyboard") << true;
}

void TestGuardiaTastiX11::tenutoSulNuovoSchermo()
{
    QFETCH(bool, rilascioPerso);
    Schermo primo;
    Schermo nuovo;
    primo.setWindowTitle(QStringLiteral("primo"));
    nuovo.setWindowTitle(QStringLiteral("nuovo"));
    primo.setGeometry(0, 0, 300, 200);
    nuovo.setGeometry(400, 0, 300, 200);
    nuovo.setAttribute(Qt::WA_ShowWithoutActivating);
    nuovo.show();
    primo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nuovo));
    primo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&primo));
    const Arrivi alNuovo(nuovo.windowHandle());

    bool fatto = false;
    primo.alPrimo = [&] {
        // As a screen that comes up does: the keys down now do nothing.
        GuardiaTasti::Arma();
        if (rilascioPerso) {
            XSetInputFocus(Server(), None, RevertToNone, CurrentTime);
            XSync(Server(), False);
            Xdotool(
                {QStringLiteral("sleep"), QStringLiteral("0.6"), QStringLiteral("keyup"), QStringLiteral("Return")});
            // Given as the server's time now: a focus given at the time of
            // the program's last event would come before the one above, and
            // the server would ignore it.
            XSetInputFocus(Server(), Window(nuovo.winId()), RevertToParent, CurrentTime);
            XSync(Server(), False);
        } else {
            nuovo.activateWindow();
            // Long enough for the server's repeats (it waits 660 ms before
            // the first) on a loaded machine too.
            Xdotool(
                {QStringLiteral("sleep"), QStringLiteral("1.5"), QStringLiteral("keyup"), QStringLiteral("Return")});
        }
        fatto = true;
    };
    Xdotool({QStringLiteral("keydown"), QStringLiteral("Return")});
    QTRY_VERIFY(fatto);
    QTRY_VERIFY(nuovo.isActiveWindow());
    // Whatever the server queued has been read.
    QTest::qWait(500);
    QCOMPARE(primo.premuti, 1);
    QCOMPARE(nuovo.premuti, 0);
    // The server did send the held key's repeats to the new window.
    if (!rilascioPerso)
        QVERIFY2(alNuovo.premuti > 0, "no repeat came to the new window");

    // The key is up again: the child's next press is a press.
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE(nuovo.premuti, 1);
    QTest::qWait(300);
    QCOMPARE(nuovo.premuti, 1);
}

void TestGuardiaTastiX11::ripetizioneLenta_data()
{
    QTest::addColumn<int>("ritardo");
    QTest::addColumn<bool>("durante");
    QTest::newRow("2 s, set before the start") << 2000 << false;
    QTest::newRow("2 s, set while the program runs") << 2000 << true;
    QTest::newRow("3 s, set while the program runs") << 3000 << true;
    QTest::newRow("4 s, set while the program runs") << 4000 << true;
}

void TestGuardiaTastiX11::ripetizioneLenta()
{
    // However long the server waits before a held key's first repeat, the
    // repeat is a repeat, not a new press: Enter held on «Esci» asks once
    // and does not go on to answer.
    QFETCH(int, ritardo);
    QFETCH(bool, durante);
    Ripetizione(durante ? 660 : unsigned(ritardo), 40);
    Schermo schermo;
    schermo.setWindowTitle(QStringLiteral("lento"));
    schermo.setGeometry(0, 0, 300, 200);
    schermo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&schermo));
    schermo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&schermo));
    if (durante) {
        // The guard has met the usual delay before the change.
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_COMPARE(schermo.nuove, 1);
        Ripetizione(unsigned(ritardo), 40);
    }
    const int prima = schermo.nuove;
    const Arrivi arrivi(schermo.windowHandle());
    const QString tenuto = QString::number((ritardo + 700) / 1000.0, 'f', 2);
    Xdotool({QStringLiteral("keydown"), QStringLiteral("Return"), QStringLiteral("sleep"), tenuto,
             QStringLiteral("keyup"), QStringLiteral("Return")});
    QTest::qWait(300);
    QVERIFY2(arrivi.premuti > 1, "the server sent no repeat");
    QCOMPARE(schermo.nuove - prima, 1);
}

void TestGuardiaTastiX11::subitoDopoLaComparsa()
{
    // A window that has just come up takes no Enter pressed within the
    // double-click interval of its showing, by the server's own clock: the
    // program reads the press late (it sleeps meanwhile, as a slow PC
    // does), and the press still counts as made too soon. One made later
    // counts.
    Schermo schermo;
    schermo.setWindowTitle(QStringLiteral("appena comparso"));
    schermo.setGeometry(0, 0, 300, 200);
    schermo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&schermo));
    schermo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&schermo));
    const int intervallo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    GuardiaTasti::ArmaFinestra(&schermo);
    Xdotool({QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("key"), QStringLiteral("Return")});
    QTest::qWait(intervallo + 300);
    QCOMPARE(schermo.nuove, 0);
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE(schermo.nuove, 1);
}

QTEST_MAIN(TestGuardiaTastiX11)
#include "TestGuardiaTastiX11.moc"
