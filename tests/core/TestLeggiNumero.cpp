/*
 * Pins down how LeggiNumero turns typed text into a double. Each test method runs once per row of
 * its matching _data method, which fills the columns that QFETCH reads back by name. One table
 * gives exact values for ordinary and malformed text, the other only a sign, for numbers too large
 * for a double.
 */
#include "core/LeggiNumero.h"

#include <QTest>
#include <cmath>

class TestLeggiNumero : public QObject
{
    Q_OBJECT
private slots:
    void letture_data();
    void letture();
    void numeriEnormi_data();
    void numeriEnormi();
};

void TestLeggiNumero::letture_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("atteso");

    QTest::newRow("plain") << "24" << 24.0;
    QTest::newRow("decimal zero") << "3.0" << 3.0;
    QTest::newRow("blanks around") << " 3 " << 3.0;
    // Blanks, tabs and line feeds are skipped even between digits, so "1 2" reads as 12; a
    // carriage return or a non-breaking space ends the number instead.
    QTest::newRow("blanks inside") << "1 2" << 12.0;
    QTest::newRow("tab and line feed") << "\t2\n4" << 24.0;
    QTest::newRow("half") << "2.5" << 2.5;
    QTest::newRow("comma ends the number") << "3,5" << 3.0;
    QTest::newRow("words after") << "3 mele" << 3.0;
    QTest::newRow("fraction slash") << "4/5" << 4.0;
    QTest::newRow("second point ends") << "2.5.1" << 2.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("minus sign") << "-7" << -7.0;
    QTest::newRow("sign then blank") << "- 7" << -7.0;
    QTest::newRow("minus inside ends") << "5-3" << 5.0;
    // Only one leading sign is taken: the second stops the reading before a digit, which leaves 0.
    QTest::newRow("two signs") << "+-5" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("word") << "tre" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("only blanks") << "   " << 0.0;
    QTest::newRow("carriage return ends") << "2\r4" << 2.0;
    // The letter ends the number, so this gives 1 and not 100.
    QTest::newRow("no exponent") << "1e2" << 1.0;
    QTest::newRow("no hexadecimal") << "&H10" << 0.0;
    QTest::newRow("no 0x prefix") << "0x10" << 0.0;
    QTest::newRow("non-ASCII digits are no digits") << QString::fromUtf8("\xd9\xa3") << 0.0;
    // The literal is split because a hex escape takes every hex digit after it: joined, the 4
    // would become part of \xa0.
    QTest::newRow("non-breaking space ends") << QString::fromUtf8("2\xc2\xa0"
                                                                  "4")
                                             << 2.0;
    // The only nonzero digit lies below the smallest double, about 4.9e-324, so the result is 0.
    QTest::newRow("tiny") << "0.0000000000000000000000000000000000000000000000000000000000000000000000"
                             "00000000000000000000000000000000000000000000000000000000000000000000000"
                             "00000000000000000000000000000000000000000000000000000000000000000000000"
                             "00000000000000000000000000000000000000000000000000000000000000000000000"
                             "00000000000000000000000000000000000000000000000000000000000000000000001"
                          << 0.0;
}

void TestLeggiNumero::letture()
{
    QFETCH(QString, testo);
    QFETCH(double, atteso);
    // QCOMPARE on doubles allows a tiny relative error, but an expected 0 leaves no such margin.
    QCOMPARE(LeggiNumero(testo), atteso);
}

void TestLeggiNumero::numeriEnormi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("segno");

    // 400 digits pass the largest double, about 1.8e308, so an infinity is expected.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << 1;
    QTest::newRow("minus 400 digits") << QLatin1Char('-') + QString(400, QLatin1Char('1')) << -1;
    QTest::newRow("400 digits with decimals") << QString(400, QLatin1Char('5')) + QStringLiteral(".25") << 1;
}

void TestLeggiNumero::numeriEnormi()
{
    QFETCH(QString, testo);
    QFETCH(int, segno);
    const double x = LeggiNumero(testo);
    QVERIFY(!std::isnan(x));
    QVERIFY(std::isinf(x));
    // Infinity still compares with 0, so the sign shows which one came back.
    QCOMPARE(x > 0 ? 1 : -1, segno);
}

QTEST_APPLESS_MAIN(TestLeggiNumero)
#include "TestLeggiNumero.moc"
