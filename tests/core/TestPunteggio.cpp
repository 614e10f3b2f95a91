#include "FonteCopione.h"
#include "RiproduttoreRegistratore.h"
#include "core/Punteggio.h"
#include "core/Suoni.h"
#include "core/TestoInformazioni.h"

#include <QTest>

class TestPunteggio : public QObject
{
    Q_OBJECT
private slots:
    void testi();
    void siFermaAlMassimo();
    void suonoEsatto();
    void suonoErratoNonEstrae();
    void informazioni();
};

void TestPunteggio::testi()
{
    QCOMPARE(Punteggio::TestoAzzerato(), QStringLiteral("0"));
    QCOMPARE(Punteggio::TestoDopoRisposta(1), QStringLiteral(" 1"));
    QCOMPARE(Punteggio::TestoDopoRisposta(12), QStringLiteral(" 12"));
    QCOMPARE(Punteggio::TestoDopoRisposta(0), QStringLiteral(" 0"));
}

void TestPunteggio::siFermaAlMassimo()
{
    Punteggio p;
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

void TestPunteggio::suonoEsatto()
{
    FonteCopione caso;
    RiproduttoreRegistratore r;
    Suoni suoni(caso, r, QStringLiteral("/prog"));
    for (int k = 1; k <= 4; ++k) {
        caso.AccodaEstrai(4, 1, k);
        suoni.SuonoEsatto();
    }
    QCOMPARE(r.Suonati,
             QStringList({"/prog/suoni/si1.wav", "/prog/suoni/si2.wav", "/prog/suoni/si3.wav", "/prog/suoni/si4.wav"}));
    QCOMPARE(caso.Estrazioni, 4);
}

void TestPunteggio::suonoErratoNonEstrae()
{
    FonteCopione caso;
    RiproduttoreRegistratore r;
    Suoni suoni(caso, r, QStringLiteral("/prog"));
    suoni.SuonoErrato();
    QCOMPARE(r.Suonati, QStringList{"/prog/suoni/no.wav"});
    QCOMPARE(caso.Estrazioni, 0);
    QCOMPARE(Suoni::Percorsi(QStringLiteral("/p")).size(), 5);
}

void TestPunteggio::informazioni()
{
    QCOMPARE(TestoInformazioni(QStringLiteral("Ada"), QStringLiteral("https://x.it"), QStringLiteral("a@x.it")),
             QStringLiteral("Ada  \r\n ----------------------- \r\nhttps://x.it\r\nmail: a@x.it"));
    const QStringList righe = TestoInformazioni().split(QStringLiteral("\r\n"));
    QCOMPARE(righe.size(), 4);
    QVERIFY(righe[0].endsWith(QStringLiteral("  ")));
    QCOMPARE(righe[1], QLatin1Char(' ') + QString(23, QLatin1Char('-')) + QLatin1Char(' '));
    QVERIFY(righe[3].startsWith(QStringLiteral("mail: ")));
}

QTEST_APPLESS_MAIN(TestPunteggio)
#include "TestPunteggio.moc"
