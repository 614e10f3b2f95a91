#include "FonteCopione.h"

#include <QTest>

// The integer draw over u, at the edges of its slices; and the scripted
// source of the tests, which checks every draw it answers.
class TestFonteCasuale : public QObject
{
    Q_OBJECT
private slots:
    void estraiRestaNellIntervallo_data();
    void estraiRestaNellIntervallo();
    void copioneControllaLIntervallo_data();
    void copioneControllaLIntervallo();
};

void TestFonteCasuale::estraiRestaNellIntervallo_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("atteso");

    QTest::newRow("zero gives b") << 0.0 << 35 << 1 << 1;
    QTest::newRow("just below one gives b+k-1") << 0.9999999999999999 << 35 << 1 << 35;
    QTest::newRow("just below one, large k") << 0.9999999999999999 << 32767 << 0 << 32766;
    QTest::newRow("half of two") << 0.5 << 2 << 0 << 1;
    QTest::newRow("just below half") << 0.4999999 << 2 << 0 << 0;
    QTest::newRow("k of one") << 0.7 << 1 << 5 << 5;
}

void TestFonteCasuale::estraiRestaNellIntervallo()
{
    QFETCH(double, u);
    QFETCH(int, k);
    QFETCH(int, b);
    QFETCH(int, atteso);
    FonteCopione caso;
    caso.Accoda(u);
    QCOMPARE(caso.Estrai(k, b), atteso);
}

// The scripted source of the tests checks every draw it answers against the
// range the script gave; a test that scripts the wrong draw fails instead
// of passing on a question it did not mean.
void TestFonteCasuale::copioneControllaLIntervallo_data()
{
    QTest::addColumn<int>("kCopione");
    QTest::addColumn<int>("bCopione");
    QTest::addColumn<int>("risultato");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("scarto");
    QTest::addColumn<int>("atteso");

    QTest::newRow("the draw scripted") << 18 << 1 << 7 << 18 << 1 << false << 7;
    QTest::newRow("another k") << 18 << 1 << 7 << 14 << 1 << true << 7;
    QTest::newRow("another b") << 2 << 0 << 1 << 2 << 1 << true << 1;
    QTest::newRow("answer past the range of the asked draw") << 18 << 1 << 16 << 4 << 1 << true << 4;
    QTest::newRow("answer outside its own range") << 4 << 1 << 5 << 4 << 1 << true << 4;
}

void TestFonteCasuale::copioneControllaLIntervallo()
{
    QFETCH(int, kCopione);
    QFETCH(int, bCopione);
    QFETCH(int, risultato);
    QFETCH(int, k);
    QFETCH(int, b);
    QFETCH(bool, scarto);
    QFETCH(int, atteso);
    FonteCopione caso;
    caso.FallisceIlTest = false;
    caso.AccodaEstrai(kCopione, bCopione, risultato);
    QCOMPARE(caso.Estrai(k, b), atteso);
    QCOMPARE(!caso.Scarti.isEmpty(), scarto);
    // Past the script, draws are the seeded ones, unchecked.
    const int dopo = caso.Estrai(k, b);
    QVERIFY(dopo >= b && dopo < b + k);
    QCOMPARE(!caso.Scarti.isEmpty(), scarto);
}

QTEST_APPLESS_MAIN(TestFonteCasuale)
#include "TestFonteCasuale.moc"
