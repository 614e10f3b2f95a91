/*
 * Sends scripted key events straight to a shown CasellaRisposta and counts its InvioRilasciato
 * signals. Each data row spells a key sequence in letters, and the loop turns each letter into one
 * QKeyEvent. The count is checked after each press and again at the end.
 */
#include "frame/CasellaRisposta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

// The answer box confirms on the release of Enter, once however long it is
// held, and only where it was pressed.
class TestCasellaRisposta : public QObject
{
    Q_OBJECT
private slots:
    void invioSoloAlRilascio_data();
    void invioSoloAlRilascio();

private:
    static QKeyEvent Tasto(QEvent::Type tipo, Qt::Key k, bool ripetuto)
    {
        return QKeyEvent(tipo, k, Qt::NoModifier, QString(), ripetuto);
    }
};

void TestCasellaRisposta::invioSoloAlRilascio_data()
{
    // Each event: 'P' press, 'R' release, 'p' auto-repeat press, 'r' auto-repeat release.
    QTest::addColumn<QString>("eventi");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("conferme");

    QTest::newRow("press alone") << "P" << int(Qt::Key_Return) << 0;
    QTest::newRow("press and release") << "PR" << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad enter") << "PR" << int(Qt::Key_Enter) << 1;
    // Two repeated presses and three repeated releases sit between the real press and the real
    // release. A box that confirmed on every release would give 4 here instead of 1.
    QTest::newRow("held with auto-repeat") << "PrprprR" << int(Qt::Key_Return) << 1;
    QTest::newRow("release whose press went elsewhere") << "R" << int(Qt::Key_Return) << 0;
    QTest::newRow("two real presses") << "PRPR" << int(Qt::Key_Return) << 2;
    QTest::newRow("other key") << "PR" << int(Qt::Key_A) << 0;
}

void TestCasellaRisposta::invioSoloAlRilascio()
{
    QFETCH(QString, eventi);
    QFETCH(int, tasto);
    QFETCH(int, conferme);

    CasellaRisposta casella;
    casella.show();
    QVERIFY(QTest::qWaitForWindowExposed(&casella));
    QSignalSpy spia(&casella, &CasellaRisposta::InvioRilasciato);
    for (QChar c : eventi) {
        // Case carries only the auto-repeat flag, so 'r' becomes a KeyRelease with ripetuto true.
        const bool premuto = c.toUpper() == QLatin1Char('P');
        const bool ripetuto = c.isLower();
        QKeyEvent e = Tasto(premuto ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key(tasto), ripetuto);
        const qsizetype prima = spia.count();
        // sendEvent delivers before it returns, so the count can be compared at once without
        // running the event loop.
        QApplication::sendEvent(&casella, &e);
        // A press never confirms anything.
        if (premuto)
            QCOMPARE(spia.count(), prima);
    }
    QCOMPARE(spia.count(), conferme);
}

QTEST_MAIN(TestCasellaRisposta)
#include "TestCasellaRisposta.moc"
