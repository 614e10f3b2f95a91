/*
 * Checks a table of sixteen numbered colours and the random background drawn from it. A scripted
 * random source is given one outcome before each draw, so the loop walks through 14 equally likely
 * outcomes and counts how often each colour comes up. The counts are looked up through the table's
 * own entries, and a data-driven test checks those entries against literal red, green and blue
 * values.
 */
#include "FonteCopione.h"
#include "core/Palette16.h"

#include <QMap>
#include <QTest>

// The numbered 16 colours, and the title's and menu's background drawn
// from them: with u stepping through the middle of each of the 14 equal
// slices of [0, 1), each colour comes up exactly as often as its chance says.
class TestPalette16 : public QObject
{
    Q_OBJECT
private slots:
    void sfondoDelMenu();
    void palette16_data();
    void palette16();
    void palette16FuoriTabella();
};

void TestPalette16::sfondoDelMenu()
{
    FonteCopione caso;
    QMap<QRgb, int> volte;
    for (int n = 1; n <= 14; ++n) {
        // The outcome is queued just before the draw that uses it, so pass n of the loop meets
        // outcome n of the 14.
        caso.AccodaEstrai(14, 1, n);
        ++volte[SfondoCasuale(caso).rgb()];
    }
    // Fourteen draws give 13 colours because entry 6 takes two outcomes and twelve others take
    // one: 2 + 12 = 14.
    QCOMPARE(volte.size(), 13);
    QVERIFY(!volte.contains(Palette16(0).rgb()));
    QVERIFY(!volte.contains(Palette16(7).rgb()));
    QVERIFY(!volte.contains(Palette16(15).rgb()));
    QCOMPARE(volte.value(Palette16(6).rgb()), 2);
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14})
        QCOMPARE(volte.value(Palette16(n).rgb()), 1);
}

// The classic 16 colours, every entry.
void TestPalette16::palette16_data()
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

void TestPalette16::palette16()
{
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(Palette16(n), QColor(r, g, b));
}

void TestPalette16::palette16FuoriTabella()
{
    // 16 and -1 lie just past either end of the table; both give black.
    QCOMPARE(Palette16(16), QColor(0, 0, 0));
    QCOMPARE(Palette16(-1), QColor(0, 0, 0));
}

QTEST_APPLESS_MAIN(TestPalette16)
#include "TestPalette16.moc"
