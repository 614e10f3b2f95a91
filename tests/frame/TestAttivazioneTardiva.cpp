#include "frame/AttivazioneTardiva.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// The link to the screen reader that comes up after the first window is
// active (on a busy machine it often does): the reader is told of the window
// and its focus all the same, as it is when the window becomes active. The
// same start under a real screen reader is e2e_orca_tardi.
namespace {
// What would go to the screen reader: which object, and what of it.
struct Detto
{
    QObject *oggetto;
    QAccessible::Event tipo;
    bool attiva; // a change of the active state
};
QList<Detto> g_detti;

void Registra(QAccessibleEvent *evento)
{
    bool attiva = false;
    if (evento->type() == QAccessible::StateChanged)
        attiva = static_cast<QAccessibleStateChangeEvent *>(evento)->changedStates().active;
    g_detti.append({evento->object(), evento->type(), attiva});
}

// A screen of the program's kind: a plain widget standing alone as a window.
class Schermo : public QWidget
{
    Q_OBJECT
};
}

class TestAttivazioneTardiva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ruoli();
    void collegamentoTardivo();
    void nessunaFinestraAttiva();
};

void TestAttivazioneTardiva::initTestCase() { AttivazioneTardiva::Installa(&Registra); }

void TestAttivazioneTardiva::ruoli()
{
    // Only the plain screen standing alone changes: every window is then in
    // a window's role, and nothing else is; Qt's own windows keep theirs.
    Schermo schermo;
    auto *dentro = new Schermo;
    dentro->setParent(&schermo);
    QMainWindow principale;
    QDialog dialogo;
    QMenu menu;
    const struct
    {
        QObject *oggetto;
        QAccessible::Role ruolo;
    } casi[] = {
        {&schermo, QAccessible::Window}, {dentro, QAccessible::Client},   {&principale, QAccessible::Window},
        {&dialogo, QAccessible::Dialog}, {&menu, QAccessible::PopupMenu},
    };
    for (const auto &caso : casi) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caso.oggetto);
        QVERIFY(i);
        QCOMPARE(i->role(), caso.ruolo);
    }
}

void TestAttivazioneTardiva::collegamentoTardivo()
{
    QAccessible::setActive(false);
    Schermo schermo;
    auto *avvio = new QPushButton(QStringLiteral("Avvio"), &schermo);
    schermo.show();
    avvio->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&schermo));
    g_detti.clear();

    // The link comes up now, with the window long active.
    QAccessible::setActive(true);
    // Only once the link has finished coming up.
    QVERIFY(g_detti.isEmpty());
    QTRY_COMPARE(g_detti.size(), 2);
    QCOMPARE(g_detti.at(0).oggetto, &schermo);
    QCOMPARE(g_detti.at(0).tipo, QAccessible::StateChanged);
    QVERIFY(g_detti.at(0).attiva);
    QVERIFY(QAccessible::queryAccessibleInterface(&schermo)->state().active);
    QCOMPARE(g_detti.at(1).oggetto, avvio);
    QCOMPARE(g_detti.at(1).tipo, QAccessible::Focus);
    QAccessible::setActive(false);
}

void TestAttivazioneTardiva::nessunaFinestraAttiva()
{
    // With no window active yet, Qt tells the activation itself when it
    // comes: nothing is told twice.
    QAccessible::setActive(false);
    QVERIFY(!QApplication::activeWindow());
    g_detti.clear();
    QAccessible::setActive(true);
    QTest::qWait(50);
    QVERIFY(g_detti.isEmpty());
    QAccessible::setActive(false);
}

QTEST_MAIN(TestAttivazioneTardiva)
#include "TestAttivazioneTardiva.moc"
