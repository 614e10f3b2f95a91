// Double clicks, with the timestamps a window system gives them: the second
// click of a double click never acts on the screen or the question that the
// first one brought up; every other click still counts.
#include "Banco.h"
#include "Copioni.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "exercises/form1/Form1.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "frame/DialoghiQt.h"
#include "frame/Pulsante.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {
// Where the window system puts a mouse event of "w" on its screen.
QPoint Centro(QWidget *w) { return w->mapTo(w->window(), w->rect().center()); }

// A press and a release on "w", the press "quando" ms after the clock's
// origin of the test, the release 1 ms later.
void ClicAlle(QWidget *w, int quando)
{
    QWindow *finestra = w->window()->windowHandle();
    QTest::lastMouseTimestamp = quando - 1; // each event moves the clock on by 1
    QTest::mousePress(finestra, Qt::LeftButton, {}, Centro(w), 1);
    QTest::mouseRelease(finestra, Qt::LeftButton, {}, Centro(w), 1);
}

// The same, at a point of whatever window is active now: where the mouse
// rests while the screens change under it.
void ClicQui(const QPoint &dove, int quando)
{
    QWidget *attiva = QApplication::activeWindow();
    QVERIFY(attiva);
    QTest::lastMouseTimestamp = quando - 1;
    QTest::mousePress(attiva->windowHandle(), Qt::LeftButton, {}, dove, 1);
    QTest::mouseRelease(attiva->windowHandle(), Qt::LeftButton, {}, dove, 1);
}
}

class TestDoppioClic : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void avvioPoiEsci_data();
    void avvioPoiEsci();
    void raffica_data();
    void raffica();
    void noSopraConferma_data();
    void noSopraConferma();
    void rispostaGiustaForm1_data();
    void rispostaGiustaForm1();
    void rispostaSbagliataContaDueVolte();
    void tastoSubitoDopo();
    void cellaCambiaAOgniClic();
    void schermoNonApertoDaUnClic();

private:
    // The first click's release falls at m_t0 + 1; the clock only goes on.
    int m_t0 = 0;
    std::unique_ptr<Banco> m_banco;
};

void TestDoppioClic::init()
{
    QCOMPARE(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 400);
    m_t0 = QTest::lastMouseTimestamp + 10000;
    m_banco = std::make_unique<Banco>();
}

void TestDoppioClic::cleanup()
{
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
}

void TestDoppioClic::avvioPoiEsci_data()
{
    // The menu's "Esci" lies where the title's "Avvio" is: the second click
    // of a double click on "Avvio" lands on it.
    QTest::addColumn<int>("dopo");
    QTest::addColumn<bool>("chiede");
    QTest::newRow("a quick double click") << 80 << false;
    QTest::newRow("a slow double click, at the interval's end") << 401 << false;
    QTest::newRow("a second click just after the interval") << 402 << true;
    QTest::newRow("a second click a second later") << 1000 << true;
}

void TestDoppioClic::avvioPoiEsci()
{
    QFETCH(int, dopo);
    QFETCH(bool, chiede);
    auto *titolo = qobject_cast<FormAvvio *>(m_banco->navigatore.Avvia());
    QVERIFY(titolo);
    QVERIFY(QTest::qWaitForWindowExposed(titolo));
    ClicAlle(titolo->BottoneAvvio, m_t0);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    if (chiede)
        m_banco->dialoghi.Rispondi(false);
    // The second press as Qt delivers it: a press, and a double click when
    // it comes within the interval of the first.
    ClicAlle(menu->Command1, m_t0 + dopo);
    QCOMPARE(m_banco->dialoghi.Domande,
             chiede ? QStringList{QStringLiteral("Vuoi uscire dal programma?")} : QStringList());
    QCOMPARE(m_banco->navigatore.SchermoAperto(), menu);
    // The button is not left half pressed: a later click still works.
    m_banco->dialoghi.Rispondi(false);
    ClicAlle(menu->Command1, m_t0 + 5000);
    QCOMPARE(m_banco->dialoghi.Domande.size(), chiede ? 2 : 1);
}

void TestDoppioClic::raffica_data()
{
    // Clicks at the spot of «Avvio», which the menu's «Esci» covers, at
    // these times from the first; the first opens the menu.
    QTest::addColumn<QList<int>>("clic");
    QTest::addColumn<bool>("chiede");
    QTest::newRow("three clicks 210 ms apart") << QList<int>{0, 210, 420} << false;
    QTest::newRow("five clicks 100 ms apart") << QList<int>{0, 100, 200, 300, 400} << false;
    QTest::newRow("ten clicks 300 ms apart")
        << QList<int>{0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700} << false;
    QTest::newRow("a slow double click, 410 ms") << QList<int>{0, 410} << false;
    QTest::newRow("a slow double click, 600 ms") << QList<int>{0, 600} << false;
    QTest::newRow("a click on the spot 900 ms later") << QList<int>{0, 900} << true;
    QTest::newRow("a burst, then a click after a pause") << QList<int>{0, 150, 300, 1200} << true;
}

void TestDoppioClic::raffica()
{
    QFETCH(QList<int>, clic);
    QFETCH(bool, chiede);
    auto *titolo = qobject_cast<FormAvvio *>(m_banco->navigatore.Avvia());
    QVERIFY(titolo);
    QVERIFY(QTest::qWaitForWindowExposed(titolo));
    QVERIFY(QTest::qWaitForWindowActive(titolo));
    const QPoint dove = Centro(titolo->BottoneAvvio);
    if (chiede)
        m_banco->dialoghi.Rispondi(false);
    for (int dopo : clic) {
        ClicQui(dove, m_t0 + dopo);
        if (dopo == 0) {
            QVERIFY(qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto()));
            QVERIFY(QTest::qWaitForWindowActive(m_banco->navigatore.SchermoAperto()));
        }
    }
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(menu->Command1->geometry().contains(dove));
    QCOMPARE(m_banco->dialoghi.Domande.size(), chiede ? 1 : 0);
}

void TestDoppioClic::noSopraConferma_data()
{
    QTest::addColumn<int>("dopo");
    QTest::addColumn<QString>("errati");
    QTest::newRow("a double click on «No»") << 80 << QStringLiteral("0");
    QTest::newRow("a click on the screen a second later") << 1000 << QStringLiteral(" 1");
}

void TestDoppioClic::noSopraConferma()
{
    // The real box, closed by a click on «No»: the second click of a double
    // click lands on the screen beneath, here on «Conferma la parte
    // colorata», and must press nothing there.
    QFETCH(int, dopo);
    QFETCH(QString, errati);
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    bool cliccato = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        ClicAlle(box->button(QMessageBox::No), m_t0);
        cliccato = true;
    });
    // The box comes up late, as on a loaded machine: the bench's watch for
    // stray boxes falls due while this one is being answered.
    QThread::msleep(250);
    const auto permesso = m_banco->PermettiBox();
    DialoghiQt dialoghi;
    QVERIFY(!dialoghi.ChiediSiNo(QStringLiteral("Vuoi tornare al menù?")));
    QVERIFY(cliccato);
    ClicAlle(f->Command1, m_t0 + dopo);
    QCOMPARE(f->EtichettaErrati->text(), errati);
}

void TestDoppioClic::rispostaGiustaForm1_data()
{
    QTest::addColumn<int>("dopo");
    QTest::addColumn<QString>("esatti");
    QTest::newRow("a double click: one answer") << 80 << QStringLiteral(" 1");
    QTest::newRow("a second click after the interval answers the new picture") << 600 << QStringLiteral(" 2");
}

void TestDoppioClic::rispostaGiustaForm1()
{
    QFETCH(int, dopo);
    QFETCH(QString, esatti);
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    // The new picture is of the same set, so that the button clicked twice
    // is right both times and only the guard tells the two clicks apart.
    const bool uguali = f->Domanda().PartiUguali;
    m_banco->caso.AccodaEstrai(4, 1, 1);                 // the success sound
    Copioni::Form1(m_banco->caso, 5, uguali ? 1 : 0, 9); // the same set
    m_banco->caso.AccodaEstrai(4, 1, 2);                 // the next success sound, if any
    Pulsante *giusto = uguali ? f->Command1 : f->Command2;
    ClicAlle(giusto, m_t0);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    ClicAlle(giusto, m_t0 + dopo);
    QCOMPARE(f->EtichettaEsatti->text(), esatti);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
}

void TestDoppioClic::rispostaSbagliataContaDueVolte()
{
    // A wrong answer brings no new question: both clicks of a double click
    // are answers to the picture the child sees.
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    Pulsante *sbagliato = f->Domanda().PartiUguali ? f->Command2 : f->Command1;
    QTest::lastMouseTimestamp = m_t0;
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, Centro(sbagliato));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    ClicAlle(sbagliato, m_t0 + 100);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 3"));
}

void TestDoppioClic::tastoSubitoDopo()
{
    // Keys are never held back: the space bar right after a right answer
    // presses the focused button at once.
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    const bool uguali = f->Domanda().PartiUguali;
    m_banco->caso.AccodaEstrai(4, 1, 1);
    Copioni::Form1(m_banco->caso, 5, uguali ? 1 : 0, 9);
    Pulsante *giusto = uguali ? f->Command1 : f->Command2;
    ClicAlle(giusto, m_t0);
    QCOMPARE(QApplication::focusWidget(), giusto);
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 2"));
}

void TestDoppioClic::cellaCambiaAOgniClic()
{
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    CellaForm4 *cella = nullptr;
    for (CellaForm4 *c : f->Label4)
        if (!cella && c->isVisibleTo(f))
            cella = c;
    QVERIFY(cella);
    const QColor bianco = cella->Colore();
    ClicAlle(cella, m_t0);
    QVERIFY(cella->Colore() != bianco);
    // A double click colours and whitens it again, as two clicks do.
    QTest::lastMouseTimestamp = m_t0 + 1000;
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, Centro(cella));
    QVERIFY(cella->Colore() != bianco);
    ClicAlle(cella, m_t0 + 1100);
    QCOMPARE(cella->Colore(), bianco);
}

void TestDoppioClic::schermoNonApertoDaUnClic()
{
    // A click on one screen, then a screen opened by something else than a
    // click on the screen it replaces (here the program; the keyboard, for
    // a child): a click on it counts at once, however soon.
    auto *f1 = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f1);
    ClicAlle(f1->Domanda().PartiUguali ? f1->Command2 : f1->Command1, m_t0);
    QCOMPARE(f1->EtichettaErrati->text(), QStringLiteral(" 1"));
    auto *f4 = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f4);
    CellaForm4 *cella = nullptr;
    for (CellaForm4 *c : f4->Label4)
        if (!cella && c->isVisibleTo(f4))
            cella = c;
    QVERIFY(cella);
    const QColor bianco = cella->Colore();
    ClicAlle(cella, m_t0 + 100);
    QVERIFY(cella->Colore() != bianco);
}

QTEST_MAIN(TestDoppioClic)
#include "TestDoppioClic.moc"
