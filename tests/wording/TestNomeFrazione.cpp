/*
 * Checks NomeFrazione, which spells a fraction in Italian words, against expected texts for both
 * values of its last argument. Qt Test runs each "_data" slot before the test of the same name,
 * which then runs once per row. The three table-driven tests share one column layout and one
 * checking routine, so their "_data" slots only differ in the rows they add. The last test has no
 * table: it sweeps the 16-bit denominators and checks just the start and end of each name.
 */
#include "wording/NomeFrazione.h"

#include <QtTest>

#include <cstdint>

class TestNomeFrazione : public QObject
{
    Q_OBJECT

    static void Colonne()
    {
        // The columns must exist before the first row is added, so each "_data" slot calls this
        // first. Names and types here have to match the QFETCH lines in Verifica().
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("senzaUn");
        QTest::addColumn<QString>("conUn");
    }

    static void Verifica()
    {
        QFETCH(int, n);
        QFETCH(int, d);
        QFETCH(QString, senzaUn);
        QFETCH(QString, conUn);
        // The table holds int, and the casts narrow to the 16 bits NomeFrazione takes, so rows
        // must stay within -32768 to 32767.
        const auto nome = [&](bool usaUn) {
            return QString::fromStdString(
                NomeFrazione(static_cast<std::int16_t>(n), static_cast<std::int16_t>(d), usaUn));
        };
        // A failed QCOMPARE returns at once, so the form with "un" is not compared when this one
        // differs.
        QCOMPARE(nome(false), senzaUn);
        QCOMPARE(nome(true), conUn);
    }

private slots:
    // Both forms of the name; the blanks are exact.
    void casiNoti_data()
    {
        Colonne();
        const struct
        {
            // Only numerator 1 has two different forms: "uno" with three blanks after it, "un"
            // with two. Other rows repeat the same text.
            int N, D;
            const char *SenzaUn, *ConUn;
        } casi[] = {
            {1, 1, "uno   primo", "un  primo"},
            {1, 2, "uno   mezzo", "un  mezzo"},
            {1, 4, "uno   quarto", "un  quarto"},
            {2, 2, "due   mezzi", "due   mezzi"},
            {3, 4, "tre   quarti", "tre   quarti"},
            {5, 8, "cinque   ottavi", "cinque   ottavi"},
            {9, 9, "nove   noni", "nove   noni"},
            {8, 9, "otto   noni", "otto   noni"},
            {11, 12, "undici   dodicesimi", "undici   dodicesimi"},
            {17, 20, "diciassette   ventesimi", "diciassette   ventesimi"},
            {20, 20, "venti   ventesimi", "venti   ventesimi"},
        };
        for (const auto &c : casi)
            QTest::addRow("%d/%d", c.N, c.D)
                << c.N << c.D << QString::fromUtf8(c.SenzaUn) << QString::fromUtf8(c.ConUn);
    }
    void casiNoti() { Verifica(); }

    // Every denominator's stem, in the singular and in the plural, and every
    // numerator's word, checked against names written out by hand.
    void ogniDenominatore_data()
    {
        Colonne();
        const char *ordinali[] = {
            "prim",          "mezz",           "terz",        "quart",     "quint",          "sest",
            "settim",        "ottav",          "non",         "decim",     "undicesim",      "dodicesim",
            "tredicesim",    "quattordicesim", "quindicesim", "sedicesim", "diciassettesim", "diciottesim",
            "diciannovesim", "ventesim"};
        const char *numeri[] = {"uno",      "due",    "tre",         "quattro",  "cinque",     "sei",     "sette",
                                "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici", "quattordici",
                                "quindici", "sedici", "diciassette", "diciotto", "diciannove", "venti"};
        for (int d = 1; d <= 20; ++d) {
            const QString stem = QString::fromLatin1(ordinali[d - 1]);
            const QString pieno = "uno   " + stem + "o";
            const QString troncato = "un  " + stem + "o";
            QTest::addRow("1/%d", d) << 1 << d << pieno << troncato;
            // Numerator and denominator run opposite ways so that every
            // number word meets a different stem.
            const int n = 21 - d;
            // For d = 3, n is 18 and the row expects "diciotto   terzi".
            const QString plurale = QString::fromLatin1(numeri[n - 1]) + "   " + stem + "i";
            // At d = 20 n is 1, which takes the singular and already has its row above as 1/20.
            if (n != 1)
                QTest::addRow("%d/%d", n, d) << n << d << plurale << plurale;
        }
    }
    void ogniDenominatore() { Verifica(); }

    // Outside 1 to 20 the name is still built, with no stem for a
    // denominator it has none for, and the numerator as the number words
    // write it.
    void fuoriCampo_data()
    {
        Colonne();
        QTest::newRow("d 0") << 3 << 0 << QStringLiteral("tre   i") << "tre   i";
        QTest::newRow("d -1") << 3 << -1 << QStringLiteral("tre   i") << "tre   i";
        // With an empty stem the ending still follows the numerator: "o" for 1, "i" for the
        // others.
        QTest::newRow("d 21") << 1 << 21 << QStringLiteral("uno   o") << "un  o";
        QTest::newRow("d min") << 2 << -32768 << QStringLiteral("due   i") << "due   i";
        QTest::newRow("d max") << 2 << 32767 << QStringLiteral("due   i") << "due   i";
        QTest::newRow("n 0") << 0 << 5 << QStringLiteral("zero   quinti") << "zero   quinti";
        QTest::newRow("n -1") << -1 << 5 << QStringLiteral("zero   quinti") << "zero   quinti";
        QTest::newRow("n 21") << 21 << 4 << QStringLiteral("ventuno   quarti") << "ventuno   quarti";
        QTest::newRow("n max") << 32767 << 20 << QStringLiteral("trentaduemilasettecentosessantasette   ventesimi")
                               << "trentaduemilasettecentosessantasette   ventesimi";
    }
    void fuoriCampo() { Verifica(); }

    // No denominator of the whole range reads past the stems.
    void ogniDenominatoreSenzaErrori()
    {
        // The counter is an int because a 16-bit one could never pass 32767 to end the loop.
        for (int d = -32768; d <= 32767; ++d) {
            const std::string nome = NomeFrazione(2, static_cast<std::int16_t>(d), false);
            // The prefix test comes first, so back() is never called on an empty string.
            QVERIFY2(nome.rfind("due   ", 0) == 0 && nome.back() == 'i', QByteArray::number(d));
        }
    }
};

QTEST_APPLESS_MAIN(TestNomeFrazione)
#include "TestNomeFrazione.moc"
