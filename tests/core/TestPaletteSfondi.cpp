#include "FonteCopione.h"
#include "core/PaletteSfondi.h"

#include <QMap>
#include <QTest>

// The exercise screens' background palette, and the colour drawn from it:
// with u stepping through the middle of each of the 18 equal slices of
// [0, 1), each colour comes up exactly as often as its chance says.
class TestPaletteSfondi : public QObject
{
    Q_OBJECT
private slots:
    void coloreCasuale();
    void valoriMemorizzati_data();
    void valoriMemorizzati();
};

void TestPaletteSfondi::coloreCasuale()
{
    FonteCopione caso;
    QMap<QRgb, int> volte;
    for (int n = 1; n <= 18; ++n) {
        caso.AccodaEstrai(18, 1, n);
        ++volte[ColoreCasuale(caso).rgb()];
    }
    // Cyan is entry 12's alone: entry 0, the designed cyan, is never drawn.
    QCOMPARE(volte.value(qRgb(0, 255, 255)), 1);
    QCOMPARE(volte.size(), 13);
    QCOMPARE(volte.value(qRgb(255, 192, 255)), 3); // pale pink-violet
    QCOMPARE(volte.value(qRgb(255, 192, 192)), 1); // pale pink
    QCOMPARE(volte.value(qRgb(255, 128, 0)), 2);   // orange
    QCOMPARE(volte.value(qRgb(255, 128, 128)), 2); // salmon
    QCOMPARE(volte.value(qRgb(192, 64, 0)), 2);    // dark orange
}

// Every entry of the background palette, as stored (0x00BBGGRR) and as the
// colour it shows.
void TestPaletteSfondi::valoriMemorizzati_data()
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

void TestPaletteSfondi::valoriMemorizzati()
{
    QFETCH(int, n);
    QFETCH(uint, memorizzato);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(uint(ValorePaletteSfondi(n)), memorizzato);
    QCOMPARE(PaletteSfondi(n), QColor(r, g, b));
}

QTEST_APPLESS_MAIN(TestPaletteSfondi)
#include "TestPaletteSfondi.moc"
