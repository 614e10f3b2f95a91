#include "Banco.h"
#include "GuardiaModali.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "app/Programma.h"
#include "core/GeneratoreCasuale.h"
#include "core/Palette16.h"
#include "exercises/form1/Form1.h"
#include "frame/Caratteri.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
const QString Cartella = QStringLiteral(SPARTELLE_CARTELLA_PROVA);

// The visible screen of class T, once there is one.
template <class T> T *Aperto()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible() && !t->testAttribute(Qt::WA_WState_Hidden))
            return t;
    return nullptr;
}

// What a child sees first on a start: the title's colour, the menu's, and
// the first picture of "scopri se l'unità è divisa in parti uguali".
struct Partenza
{
    QColor titolo;
    QColor menu;
    QString figura;
    bool operator==(const Partenza &altra) const
    {
        return titolo == altra.titolo && menu == altra.menu && figura == altra.figura;
    }
};

// Whether the sound module is loaded in this process.
bool ModuloSuonoCaricato()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("libspartelle_suono");
}

// Records the keys as the widget with the focus gets them.
class Tastiera : public QWidget
{
public:
    Tastiera() { setFocusPolicy(Qt::StrongFocus); }
    QList<bool> Ripetute;

protected:
    void keyPressEvent(QKeyEvent *e) override { Ripetute << e->isAutoRepeat(); }
};
}

// The program as main wires it: its random source seeded from the clock,
// the real message boxes, the content folder it is given, the sound module
// beside it, and what it sets up before the first screen (the key guard,
// the fonts, the screen reader's windows).
class TestProgramma : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void guardiaDeiTastiDallInizio();
    void suonoDopoIlTitolo();
    void caratteriDelProgramma();
    void titoloComeFinestra();
    void semeDallOrologio();
    void finestreDiDialogoVere();

private:
    // A message box no test asked for is closed and recorded, so that the
    // test fails instead of hanging.
    GuardiaModali m_guardia;

    // Starts the program with a clock that always reads "lettura" and
    // walks from the title to the first picture of exercise 1.
    void Parti(std::uint64_t lettura, Partenza &partenza);
};

void TestProgramma::initTestCase()
{
    // As main does, before the first window.
    Programma::PreparaApplicazione();
}

void TestProgramma::cleanup()
{
    Banco::ChiudiTutto();
    const QStringList modali = std::exchange(m_guardia.Modali, {});
    QCOMPARE(modali, QStringList());
}

// Runs first: every screen the program opens would make the guard too.
void TestProgramma::guardiaDeiTastiDallInizio()
{
    QVERIFY(Aperto<QWidget>() == nullptr);
    Tastiera t;
    t.show();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    t.setFocus();
    // A second press with no release between is the key held down, even
    // when the platform does not mark it so.
    QTest::keyPress(t.windowHandle(), Qt::Key_A);
    QTest::keyPress(t.windowHandle(), Qt::Key_A);
    QTest::keyRelease(t.windowHandle(), Qt::Key_A);
    QCOMPARE(t.Ripetute, (QList<bool>{false, true}));
}

// The designed fonts are mapped to the free ones with their metrics, and
// the program's font is every other text's.
void TestProgramma::caratteriDelProgramma()
{
    QCOMPARE(QFont::substitute(QStringLiteral("Arial")).toLower(), QStringLiteral("liberation sans"));
    QCOMPARE(QFont::substitute(QStringLiteral("MS Sans Serif")).toLower(), QStringLiteral("liberation sans"));
    QCOMPARE(QApplication::font(), Caratteri::Comune());
}

// The sounds play through the module beside the program, loaded once the
// title screen is on show and the screens made ready, not with the
// program. Runs before any other start, since the module stays loaded.
void TestProgramma::suonoDopoIlTitolo()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the process's mappings");
#endif
    QVERIFY(!ModuloSuonoCaricato());
    Programma programma(Cartella);
    programma.Avvia();
    FormAvvio *avvio = Aperto<FormAvvio>();
    QVERIFY(avvio);
    QVERIFY(!ModuloSuonoCaricato());
    QVERIFY(QTest::qWaitForWindowExposed(avvio));
    QTRY_VERIFY(ModuloSuonoCaricato());
    Banco::ChiudiTutto();
}

// A screen reader meets the title screen as a window, which Qt tells it of
// when its link comes up late.
void TestProgramma::titoloComeFinestra()
{
    Programma programma(Cartella);
    programma.Avvia();
    FormAvvio *avvio = Aperto<FormAvvio>();
    QVERIFY(avvio);
    QAccessibleInterface *accessibile = QAccessible::queryAccessibleInterface(avvio);
    QVERIFY(accessibile);
    QCOMPARE(accessibile->role(), QAccessible::Window);
    Banco::ChiudiTutto();
}

void TestProgramma::Parti(std::uint64_t lettura, Partenza &partenza)
{
    int letture = 0;
    auto programma = std::make_unique<Programma>(Cartella, [&] {
        ++letture;
        return lettura;
    });
    // Read as the program is made, before anything is drawn.
    QCOMPARE(letture, 1);
    GeneratoreCasuale atteso(lettura);

    programma->Avvia();
    FormAvvio *avvio = Aperto<FormAvvio>();
    QVERIFY(avvio);
    QVERIFY(QTest::qWaitForWindowActive(avvio));
    partenza.titolo = avvio->palette().color(QPalette::Window);
    QCOMPARE(partenza.titolo, SfondoCasuale(atteso));

    Banco::Invio(avvio->BottoneAvvio);
    FormMenu *menu = Aperto<FormMenu>();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    partenza.menu = menu->palette().color(QPalette::Window);
    QCOMPARE(partenza.menu, SfondoCasuale(atteso));

    menu->Command6->setFocus();
    Banco::Invio(menu->Command6);
    auto *form1 = Aperto<Form1>();
    QVERIFY(form1);
    // The picture comes from the folder the program was given.
    QCOMPARE(form1->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    const QFileInfo figura(form1->Image1->Percorso());
    QCOMPARE(figura.canonicalPath(), QFileInfo(Cartella + QStringLiteral("/sino")).canonicalFilePath());
    partenza.figura = figura.fileName();

    Banco::ChiudiTutto();
    programma.reset();
    // Only the start reads the clock; this exercise does not seed again.
    QCOMPARE(letture, 1);
}

// Every start draws its own title colour, menu and questions from the
// clock's reading: three starts on three mornings are three starts, and the
// same reading is the same start.
void TestProgramma::semeDallOrologio()
{
    Partenza prima, seconda, ancoraLaPrima;
    Parti(1000, prima);
    QVERIFY(!QTest::currentTestFailed());
    Parti(2000, seconda);
    QVERIFY(!QTest::currentTestFailed());
    Parti(1000, ancoraLaPrima);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!(prima == seconda));
    QVERIFY(prima == ancoraLaPrima);
}

// The exit question is a real message box, and No keeps the menu.
void TestProgramma::finestreDiDialogoVere()
{
    Programma programma(Cartella);
    programma.Avvia();
    FormAvvio *avvio = Aperto<FormAvvio>();
    QVERIFY(avvio);
    QVERIFY(QTest::qWaitForWindowActive(avvio));
    Banco::Invio(avvio->BottoneAvvio);
    FormMenu *menu = Aperto<FormMenu>();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));

    QString domanda;
    const GuardiaModali::Permesso permesso(m_guardia);
    QTimer risponde;
    connect(&risponde, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        risponde.stop();
        domanda = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::No)->click();
    });
    risponde.start(10);
    Banco::Invio(menu->Command1);
    QCOMPARE(domanda, QStringLiteral("Le spartelle|Vuoi uscire dal programma?"));
    QCOMPARE(Aperto<FormMenu>(), menu);
    Banco::ChiudiTutto();
}

QTEST_MAIN(TestProgramma)
#include "TestProgramma.moc"
