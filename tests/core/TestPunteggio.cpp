#include "FonteCopione.h"
#include "InfoAutore.h"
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
    void informazioni_data();
    void informazioni();
    void informazioniDellaBuild();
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

void TestPunteggio::informazioni_data()
{
    QTest::addColumn<QString>("autore");
    QTest::addColumn<QString>("sito");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("atteso");
    const QString riga = QStringLiteral("\r\n ----------------------- \r\n");
    const QString nome = QStringLiteral("Le spartelle ") + QStringLiteral(SPARTELLE_VERSIONE) + QStringLiteral("  ");
    const QString licenza = QStringLiteral("Software libero: GNU GPL 3 o successiva; disegni e suoni CC BY-SA 4.0");
    const QString guida = QStringLiteral("\r\nmail: nessun indirizzo; guida: man le-spartelle");
    QTest::newRow("all three set") << "Ada"
                                   << "https://x.it"
                                   << "a@x.it"
                                   << QStringLiteral("Ada  ") + riga + QStringLiteral("https://x.it\r\nmail: a@x.it");
    QTest::newRow("none set") << ""
                              << ""
                              << "" << nome + riga + licenza + guida;
    QTest::newRow("only the author") << "Scuola Rodari"
                                     << ""
                                     << "" << QStringLiteral("Scuola Rodari  ") + riga + licenza + guida;
    QTest::newRow("only the mail") << ""
                                   << ""
                                   << "a@x.it" << nome + riga + licenza + QStringLiteral("\r\nmail: a@x.it");
    QTest::newRow("only the site") << ""
                                   << "https://x.it"
                                   << "" << nome + riga + QStringLiteral("https://x.it") + guida;
}

void TestPunteggio::informazioni()
{
    QFETCH(QString, autore);
    QFETCH(QString, sito);
    QFETCH(QString, mail);
    QFETCH(QString, atteso);
    QCOMPARE(TestoInformazioni(autore, sito, mail), atteso);
}

// Whatever the build set, the box keeps its four lines and none is blank.
void TestPunteggio::informazioniDellaBuild()
{
    const QStringList righe = TestoInformazioni().split(QStringLiteral("\r\n"));
    QCOMPARE(righe.size(), 4);
    QVERIFY(righe[0].endsWith(QStringLiteral("  ")));
    QVERIFY(!righe[0].trimmed().isEmpty());
    QCOMPARE(righe[1], QLatin1Char(' ') + QString(23, QLatin1Char('-')) + QLatin1Char(' '));
    QVERIFY(!righe[2].trimmed().isEmpty());
    QVERIFY(righe[3].startsWith(QStringLiteral("mail: ")));
    QVERIFY(righe[3].size() > 6);
}

QTEST_APPLESS_MAIN(TestPunteggio)
#include "TestPunteggio.moc"
