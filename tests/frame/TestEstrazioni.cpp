/*
 * Checks the random draws by queueing known values of u in a FonteCopione and comparing what
 * Estrai, SfondoCasuale and ColoreCasuale make of them. The colour draws are tallied in a map by
 * RGB value, so the map's size is the number of distinct colours. The palettes are compared with
 * fixed colours, and two generators with the same seed are run side by side.
 */
#include "FonteCopione.h"
#include "core/GeneratoreCasuale.h"
#include "core/Palette16.h"
#include "core/PaletteSfondi.h"

#include <QMap>
#include <QTest>

// The draws and palettes, checked over every outcome: with u stepping
// through the middle of each of the k equal slices of [0, 1), each result of
// a draw comes up exactly as often as its chance says.
class TestEstrazioni : public QObject
{
    Q_OBJECT
private slots:
    void estraiRestaNellIntervallo_data();
    void estraiRestaNellIntervallo();
    void sfondoDelMenu();
    void coloreCasuale();
    void valoriMemorizzati_data();
    void valoriMemorizzati();
    void palette16();
    void generatoreRipetibile();
};

void TestEstrazioni::estraiRestaNellIntervallo_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("atteso");

    // The expected values are b plus the whole part of u * k. For 0.9999999999999999 and k 35 that
    // is 34 + 1 = 35, the top of the range.
    QTest::newRow("zero gives b") << 0.0 << 35 << 1 << 1;
    QTest::newRow("just below one gives b+k-1") << 0.9999999999999999 << 35 << 1 << 35;
    // In single precision this u would round to 1 and the draw would give 32767, one past the last
    // value.
    QTest::newRow("just below one, large k") << 0.9999999999999999 << 32767 << 0 << 32766;
    QTest::newRow("half of two") << 0.5 << 2 << 0 << 1;
    QTest::newRow("just below half") << 0.4999999 << 2 << 0 << 0;
    QTest::newRow("k of one") << 0.7 << 1 << 5 << 5;
}

void TestEstrazioni::estraiRestaNellIntervallo()
{
    QFETCH(double, u);
    QFETCH(int, k);
    QFETCH(int, b);
    QFETCH(int, atteso);
    FonteCopione caso;
    caso.Accoda(u);
    QCOMPARE(caso.Estrai(k, b), atteso);
}

void TestEstrazioni::sfondoDelMenu()
{
    FonteCopione caso;
    QMap<QRgb, int> volte;
    for (int i = 0; i < 14; ++i) {
        // The middle of a slice keeps rounding from moving a draw into its neighbour; the first is
        // 0.5 / 14, about 0.036.
        caso.Accoda((i + 0.5) / 14);
        ++volte[SfondoCasuale(caso).rgb()];
    }
    QCOMPARE(volte.size(), 13);
    QVERIFY(!volte.contains(Palette16(0).rgb()));
    QVERIFY(!volte.contains(Palette16(7).rgb()));
    QVERIFY(!volte.contains(Palette16(15).rgb()));
    QCOMPARE(volte.value(Palette16(6).rgb()), 2);
    // value() returns 0 for a missing colour, so one that never came up fails here. These 12 draws
    // and the 2 of index 6 make up the 14.
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14})
        QCOMPARE(volte.value(Palette16(n).rgb()), 1);
}

void TestEstrazioni::coloreCasuale()
{
    FonteCopione caso;
    QMap<QRgb, int> volte;
    for (int i = 0; i < 18; ++i) {
        caso.Accoda((i + 0.5) / 18);
        ++volte[ColoreCasuale(caso).rgb()];
    }
    // The five exact counts below take 3 + 1 + 2 + 2 + 2 = 10 of the 18 draws. The other eight
    // colours share the remaining eight, so each comes up once.
    QCOMPARE(volte.size(), 13);
    QCOMPARE(volte.value(qRgb(255, 192, 255)), 3); // pale pink-violet
    QCOMPARE(volte.value(qRgb(255, 192, 192)), 1); // pale pink
    QCOMPARE(volte.value(qRgb(255, 128, 0)), 2);   // orange
    QCOMPARE(volte.value(qRgb(255, 128, 128)), 2); // salmon
    QCOMPARE(volte.value(qRgb(192, 64, 0)), 2);    // dark orange
    QVERIFY(!volte.contains(qRgb(0, 255, 255)) || volte.value(qRgb(0, 255, 255)) == 1);
}

void TestEstrazioni::valoriMemorizzati_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");

    QTest::newRow("1 pale pink") << 1 << 255 << 192 << 192;
    QTest::newRow("3 orange") << 3 << 255 << 128 << 0;
    QTest::newRow("8 dark orange") << 8 << 192 << 64 << 0;
    QTest::newRow("9 light green") << 9 << 128 << 255 << 128;
    QTest::newRow("11 pale cyan") << 11 << 192 << 255 << 255;
    QTest::newRow("12 cyan") << 12 << 0 << 255 << 255;
    QTest::newRow("13 lavender blue") << 13 << 192 << 192 << 255;
    QTest::newRow("16 light grey") << 16 << 224 << 224 << 224;
    QTest::newRow("18 magenta") << 18 << 255 << 0 << 255;
}

void TestEstrazioni::valoriMemorizzati()
{
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(PaletteSfondi(n), QColor(r, g, b));
}

void TestEstrazioni::palette16()
{
    QCOMPARE(Palette16(0), QColor(0, 0, 0));
    QCOMPARE(Palette16(6), QColor(128, 128, 0));
    QCOMPARE(Palette16(7), QColor(192, 192, 192));
    QCOMPARE(Palette16(9), QColor(0, 0, 255));
    QCOMPARE(Palette16(15), QColor(255, 255, 255));
    for (int n = 1; n <= 6; ++n)
        QVERIFY(Palette16(n) != Palette16(15));
    // An index just outside 0 to 15, on either side, gives black.
    QCOMPARE(Palette16(16), QColor(0, 0, 0));
    QCOMPARE(Palette16(-1), QColor(0, 0, 0));
}

void TestEstrazioni::generatoreRipetibile()
{
    GeneratoreCasuale a(42), b(42);
    std::uint64_t orologio = 7;
    // Both clocks read the same variable, which stays at 7, so seeding from the clock must leave a
    // and b in step.
    a.ImpostaOrologio([&] { return orologio; });
    b.ImpostaOrologio([&] { return orologio; });
    a.SeminaDallOrologio();
    b.SeminaDallOrologio();
    for (int i = 0; i < 1000; ++i) {
        const double x = a.u();
        QCOMPARE(x, b.u());
        QVERIFY(x >= 0.0 && x < 1.0);
    }
    // Over many draws every value of a small range comes up.
    QVector<int> visti(35);
    // Estrai(35, 1) gives 1 to 35, so taking 1 off gives an index from 0 to 34. Over 5000 draws
    // each value is expected about 143 times.
    for (int i = 0; i < 5000; ++i)
        ++visti[a.Estrai(35, 1) - 1];
    for (int v : visti)
        QVERIFY(v > 0);
}

QTEST_APPLESS_MAIN(TestEstrazioni)
#include "TestEstrazioni.moc"
