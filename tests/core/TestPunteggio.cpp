/*
 * Checks how two answer counters grow, stop and reset, and how a count is turned into label text.
 */
#include "core/Punteggio.h"

#include <QTest>

// The two counts and the texts their labels show.
class TestPunteggio : public QObject
{
    Q_OBJECT
private slots:
    void testi();
    void siFermaAlMassimo();
};

void TestPunteggio::testi()
{
    QCOMPARE(Punteggio::TestoAzzerato(), QStringLiteral("0"));
    // The text after an answer starts with a space, even for 0; the reset text is a bare "0".
    QCOMPARE(Punteggio::TestoDopoRisposta(1), QStringLiteral(" 1"));
    QCOMPARE(Punteggio::TestoDopoRisposta(12), QStringLiteral(" 12"));
    QCOMPARE(Punteggio::TestoDopoRisposta(0), QStringLiteral(" 0"));
}

void TestPunteggio::siFermaAlMassimo()
{
    Punteggio p;
    // 40000 goes past 32767, the top of a 16-bit count, so a wrap-around would show.
    for (int i = 0; i < 40000; ++i) {
        p.AggiungiEsatto();
        p.AggiungiErrato();
    }
    QCOMPARE(p.ContaEsatti(), std::int16_t(32767));
    QCOMPARE(p.ContaErrati(), std::int16_t(32767));
    QCOMPARE(Punteggio::TestoDopoRisposta(p.ContaEsatti()), QStringLiteral(" 32767"));
    p.Azzera();
    QCOMPARE(p.ContaEsatti(), std::int16_t(0));
    QCOMPARE(p.ContaErrati(), std::int16_t(0));
}

QTEST_APPLESS_MAIN(TestPunteggio)
#include "TestPunteggio.moc"
