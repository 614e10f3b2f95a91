// The text functions on the answer path: reading a typed answer, and the
// number words and fraction names that the word screens compose.
//
//   build/default/tools/bench/BenchTesti -median 9
#include "core/LeggiNumero.h"
#include "wording/NomeFrazione.h"
#include "wording/NumeroInLettere.h"

#include <QTest>

// Qt Test calls each test slot once per row of its _data twin, and QFETCH picks the row's values
// by column name, so the two must match. Results are summed so that the measured calls have a use.
class BenchTesti : public QObject
{
    Q_OBJECT
private slots:
    void leggiNumero_data();
    void leggiNumero();
    void numeroInLettere_data();
    void numeroInLettere();
    void nomeFrazione_data();
    void nomeFrazione();
};

void BenchTesti::leggiNumero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::newRow("24") << "24";
    QTest::newRow("blanks, sign, point") << " - 1 2 . 5 ";
    QTest::newRow("word") << "ventiquattro";
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9'));
}

// The check fails only when the sum is NaN, the one value unequal to itself; infinity passes.
void BenchTesti::leggiNumero()
{
    QFETCH(QString, testo);
    double letto = 0;
    QBENCHMARK { letto += LeggiNumero(testo); }
    QVERIFY(letto == letto);
}

// 21 drops a vowel (VENTUNO), 388 has a hundreds group and 1999 takes the MILLE branch; 32767 is
// the int16_t maximum, so the cast keeps every row intact.
void BenchTesti::numeroInLettere_data()
{
    QTest::addColumn<int>("numero");
    for (int n : {7, 21, 388, 1999, 32767})
        QTest::newRow(QByteArray::number(n).constData()) << n;
}

void BenchTesti::numeroInLettere()
{
    QFETCH(int, numero);
    size_t lunghezza = 0;
    QBENCHMARK { lunghezza += NumeroInLettere(static_cast<std::int16_t>(numero)).size(); }
    QVERIFY(lunghezza > 0);
}

// With UsaUn on, 1/4 skips NumeroInLettere («un  quarto»), while 17/20 goes through it and the
// lower-casing («diciassette   ventesimi»).
void BenchTesti::nomeFrazione_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::newRow("1/4 un") << 1 << 4;
    QTest::newRow("17/20") << 17 << 20;
}

void BenchTesti::nomeFrazione()
{
    QFETCH(int, n);
    QFETCH(int, d);
    size_t lunghezza = 0;
    QBENCHMARK { lunghezza += NomeFrazione(static_cast<std::int16_t>(n), static_cast<std::int16_t>(d), true).size(); }
    QVERIFY(lunghezza > 0);
}

QTEST_APPLESS_MAIN(BenchTesti)
#include "BenchTesti.moc"
