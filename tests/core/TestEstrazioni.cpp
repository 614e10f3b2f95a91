/*
 * Checks random draws and two fixed colour tables against known answers. Most draw tests queue
 * results in a FonteCopione and then let Estrai or a colour function consume them, so a loop can
 * force each outcome once and count the colours that come back. Slots ending in _data fill the
 * rows that QtTest feeds, one at a time, to the slot named without the suffix. GeneratoreCasuale
 * is tried separately with a fixed clock, and the last pair of slots tests FonteCopione itself,
 * because other tests rely on its answers.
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
    void palette16_data();
    void palette16();
    void palette16FuoriTabella();
    void generatoreRipetibile();
    void copioneControllaLIntervallo_data();
    void copioneControllaLIntervallo();
};

void TestEstrazioni::estraiRestaNellIntervallo_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("atteso");

    QTest::newRow("zero gives b") << 0.0 << 35 << 1 << 1;
    // This u is the largest double below one. Its product with 35 has to stay under 35 after
    // rounding, or the draw would give 36; the next row asks the same of a much larger k.
    QTest::newRow("just below one gives b+k-1") << 0.9999999999999999 << 35 << 1 << 35;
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
    for (int n = 1; n <= 14; ++n) {
        caso.AccodaEstrai(14, 1, n);
        ++volte[SfondoCasuale(caso).rgb()];
    }
    // Fourteen draws give 13 colours: 12 of them once and dark yellow, entry 6, twice, which makes
    // 12 + 2 = 14. Light grey, entry 7, must not appear, nor black and white, which lie outside 1
    // to 14.
    QCOMPARE(volte.size(), 13);
    QVERIFY(!volte.contains(Palette16(0).rgb()));
    QVERIFY(!volte.contains(Palette16(7).rgb()));
    QVERIFY(!volte.contains(Palette16(15).rgb()));
    QCOMPARE(volte.value(Palette16(6).rgb()), 2);
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14})
        QCOMPARE(volte.value(Palette16(n).rgb()), 1);
}

void TestEstrazioni::coloreCasuale()
{
    FonteCopione caso;
    QMap<QRgb, int> volte;
    for (int n = 1; n <= 18; ++n) {
        caso.AccodaEstrai(18, 1, n);
        ++volte[ColoreCasuale(caso).rgb()];
    }
    // Cyan is entry 12's alone: entry 0, the designed cyan, is never drawn.
    QCOMPARE(volte.value(qRgb(0, 255, 255)), 1);
    // Entries 3 and 5 match, as do 2 and 7, 8 and 10, and the three 14, 15 and 17, so 18 draws
    // leave 18 - 1 - 1 - 1 - 2 = 13 colours.
    QCOMPARE(volte.size(), 13);
    QCOMPARE(volte.value(qRgb(255, 192, 255)), 3); // pale pink-violet
    QCOMPARE(volte.value(qRgb(255, 192, 192)), 1); // pale pink
    QCOMPARE(volte.value(qRgb(255, 128, 0)), 2);   // orange
    QCOMPARE(volte.value(qRgb(255, 128, 128)), 2); // salmon
    QCOMPARE(volte.value(qRgb(192, 64, 0)), 2);    // dark orange
}

// Every entry of the background palette, as stored (0x00BBGGRR) and as the
// colour it shows.
void TestEstrazioni::valoriMemorizzati_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<uint>("memorizzato");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");

    QTest::newRow("1 pale pink") << 1 << 0x00C0C0FFu << 255 << 192 << 192;
    QTest::newRow("2 salmon") << 2 << 0x008080FFu << 255 << 128 << 128;
    QTest::newRow("3 orange") << 3 << 0x000080FFu << 255 << 128 << 0;
    QTest::newRow("4 peach") << 4 << 0x0080C0FFu << 255 << 192 << 128;
    QTest::newRow("5 orange again") << 5 << 0x000080FFu << 255 << 128 << 0;
    QTest::newRow("6 pale yellow") << 6 << 0x00C0FFFFu << 255 << 255 << 192;
    QTest::newRow("7 salmon again") << 7 << 0x008080FFu << 255 << 128 << 128;
    QTest::newRow("8 dark orange") << 8 << 0x000040C0u << 192 << 64 << 0;
    QTest::newRow("9 light green") << 9 << 0x0080FF80u << 128 << 255 << 128;
    QTest::newRow("10 dark orange again") << 10 << 0x000040C0u << 192 << 64 << 0;
    QTest::newRow("11 pale cyan") << 11 << 0x00FFFFC0u << 192 << 255 << 255;
    QTest::newRow("12 cyan") << 12 << 0x00FFFF00u << 0 << 255 << 255;
    QTest::newRow("13 lavender blue") << 13 << 0x00FFC0C0u << 192 << 192 << 255;
    QTest::newRow("14 pale pink-violet") << 14 << 0x00FFC0FFu << 255 << 192 << 255;
    QTest::newRow("15 pale pink-violet again") << 15 << 0x00FFC0FFu << 255 << 192 << 255;
    QTest::newRow("16 light grey") << 16 << 0x00E0E0E0u << 224 << 224 << 224;
    QTest::newRow("17 pale pink-violet a third time") << 17 << 0x00FFC0FFu << 255 << 192 << 255;
    QTest::newRow("18 magenta") << 18 << 0x00FF00FFu << 255 << 0 << 255;
}

// Stored number and shown colour are compared separately, so swapped bytes show up even when the
// table is right. Entry 3, 0x000080FF, must show as red 255, green 128, blue 0; with red and blue
// exchanged it would be a blue.
void TestEstrazioni::valoriMemorizzati()
{
    QFETCH(int, n);
    QFETCH(uint, memorizzato);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(uint(ValorePaletteSfondi(n)), memorizzato);
    QCOMPARE(PaletteSfondi(n), QColor(r, g, b));
}

// The classic 16 colours, every entry.
void TestEstrazioni::palette16_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");

    QTest::newRow("0 black") << 0 << 0 << 0 << 0;
    QTest::newRow("1 blue") << 1 << 0 << 0 << 128;
    QTest::newRow("2 green") << 2 << 0 << 128 << 0;
    QTest::newRow("3 cyan") << 3 << 0 << 128 << 128;
    QTest::newRow("4 red") << 4 << 128 << 0 << 0;
    QTest::newRow("5 magenta") << 5 << 128 << 0 << 128;
    QTest::newRow("6 dark yellow") << 6 << 128 << 128 << 0;
    QTest::newRow("7 light grey") << 7 << 192 << 192 << 192;
    QTest::newRow("8 dark grey") << 8 << 128 << 128 << 128;
    QTest::newRow("9 light blue") << 9 << 0 << 0 << 255;
    QTest::newRow("10 light green") << 10 << 0 << 255 << 0;
    QTest::newRow("11 light cyan") << 11 << 0 << 255 << 255;
    QTest::newRow("12 light red") << 12 << 255 << 0 << 0;
    QTest::newRow("13 light magenta") << 13 << 255 << 0 << 255;
    QTest::newRow("14 light yellow") << 14 << 255 << 255 << 0;
    QTest::newRow("15 white") << 15 << 255 << 255 << 255;
}

void TestEstrazioni::palette16()
{
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(Palette16(n), QColor(r, g, b));
}

void TestEstrazioni::palette16FuoriTabella()
{
    // One index past each end of 0 to 15. The answer has to be a real black: a default-constructed
    // QColor is invalid and would not compare equal.
    QCOMPARE(Palette16(16), QColor(0, 0, 0));
    QCOMPARE(Palette16(-1), QColor(0, 0, 0));
}

void TestEstrazioni::generatoreRipetibile()
{
    GeneratoreCasuale a(42), b(42);
    // Both generators read this one variable through their clocks, and nothing changes it, so
    // their sequences must agree after SeminaDallOrologio. A real clock could move on between the
    // two calls.
    std::uint64_t orologio = 7;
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
    // Results 1 to 35 are shifted to indexes 0 to 34. An even spread of 5000 draws gives about 143
    // per value, so an empty slot would point to a value that cannot come up.
    for (int i = 0; i < 5000; ++i)
        ++visti[a.Estrai(35, 1) - 1];
    for (int v : visti)
        QVERIFY(v > 0);
}

// The scripted source of the tests checks every draw it answers against the
// range the script gave; a test that scripts the wrong draw fails instead
// of passing on a question it did not mean.
void TestEstrazioni::copioneControllaLIntervallo_data()
{
    QTest::addColumn<int>("kCopione");
    QTest::addColumn<int>("bCopione");
    QTest::addColumn<int>("risultato");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("scarto");
    QTest::addColumn<int>("atteso");

    QTest::newRow("the draw scripted") << 18 << 1 << 7 << 18 << 1 << false << 7;
    // The mismatch is recorded in Scarti, but the scripted 7 is still returned because it lies
    // within the asked range, 1 to 14.
    QTest::newRow("another k") << 18 << 1 << 7 << 14 << 1 << true << 7;
    QTest::newRow("another b") << 2 << 0 << 1 << 2 << 1 << true << 1;
    // Here 16 does not fit the asked range, 1 to 4, so the answer is held at 4; the next row does
    // the same to a 5 scripted for that very range.
    QTest::newRow("answer past the range of the asked draw") << 18 << 1 << 16 << 4 << 1 << true << 4;
    QTest::newRow("answer outside its own range") << 4 << 1 << 5 << 4 << 1 << true << 4;
}

void TestEstrazioni::copioneControllaLIntervallo()
{
    QFETCH(int, kCopione);
    QFETCH(int, bCopione);
    QFETCH(int, risultato);
    QFETCH(int, k);
    QFETCH(int, b);
    QFETCH(bool, scarto);
    QFETCH(int, atteso);
    FonteCopione caso;
    // With this off, a mismatch is only noted in Scarti, so the rows that provoke one on purpose
    // can check it and still pass. It must be set before the draw.
    caso.FallisceIlTest = false;
    caso.AccodaEstrai(kCopione, bCopione, risultato);
    QCOMPARE(caso.Estrai(k, b), atteso);
    QCOMPARE(!caso.Scarti.isEmpty(), scarto);
    // Past the script, draws are the seeded ones, unchecked.
    const int dopo = caso.Estrai(k, b);
    // The one scripted result is used up, so only the range of this draw can be checked, and
    // Scarti must be as it was before.
    QVERIFY(dopo >= b && dopo < b + k);
    QCOMPARE(!caso.Scarti.isEmpty(), scarto);
}

QTEST_APPLESS_MAIN(TestEstrazioni)
#include "TestEstrazioni.moc"
