#include "wording/NumeroInLettere.h"

#include <QtTest>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Reads a number back from the words NumeroInLettere writes, accepting only
// the exact forms it must produce: a tens word loses its vowel before UNO
// and OTTO and only there, CENTO never does, one thousand is MILLE alone.
// Returns -1 for any text that is not such a form.
class LettoreNumeri
{
public:
    explicit LettoreNumeri(std::string_view testo)
        : Resto(testo)
    {
    }

    int Leggi()
    {
        if (Resto == "ZERO")
            return 0;
        int totale = 0;
        if (Prendi("MILLE")) {
            totale = 1000;
        } else {
            const std::string_view inizio = Resto;
            const int migliaia = Gruppo();
            if (migliaia >= 2 && Prendi("MILA"))
                totale = migliaia * 1000;
            else
                Resto = inizio;
        }
        totale += Gruppo();
        if (Errore || !Resto.empty() || totale == 0)
            return -1;
        return totale;
    }

private:
    static constexpr std::string_view Unita[] = {"",         "UNO",    "DUE",         "TRE",      "QUATTRO",
                                                 "CINQUE",   "SEI",    "SETTE",       "OTTO",     "NOVE",
                                                 "DIECI",    "UNDICI", "DODICI",      "TREDICI",  "QUATTORDICI",
                                                 "QUINDICI", "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE"};
    static constexpr std::string_view Decine[] = {"",          "",         "VENTI",    "TRENTA",  "QUARANTA",
                                                  "CINQUANTA", "SESSANTA", "SETTANTA", "OTTANTA", "NOVANTA"};

    bool Prendi(std::string_view parola)
    {
        if (Resto.substr(0, parola.size()) != parola)
            return false;
        Resto.remove_prefix(parola.size());
        return true;
    }

    bool Segue(std::string_view parola) const { return Resto.substr(0, parola.size()) == parola; }

    // The longest units word (1 to 19) at the start, consumed; 0 if none.
    int UnitaIniziale()
    {
        int trovata = 0;
        for (int u = 1; u <= 19; ++u)
            if (Segue(Unita[u]) && Unita[u].size() > Unita[trovata].size())
                trovata = u;
        Resto.remove_prefix(Unita[trovata].size());
        return trovata;
    }

    // One group of three digits, 0 when it writes nothing.
    int Gruppo()
    {
        int valore = 0;
        if (Prendi("CENTO")) {
            valore = 100;
        } else {
            for (int c = 2; c <= 9; ++c) {
                if (Segue(std::string(Unita[c]) + "CENTO")) {
                    Resto.remove_prefix(Unita[c].size() + 5);
                    valore = 100 * c;
                    break;
                }
            }
        }
        for (int t = 2; t <= 9; ++t) {
            const std::string_view intera = Decine[t];
            const std::string_view tronca = intera.substr(0, intera.size() - 1);
            if (Prendi(intera)) {
                // Before UNO or OTTO the vowel should have gone.
                if (Segue("UNO") || Segue("OTTO"))
                    Errore = true;
                const int u = UnitaIniziale();
                if (u >= 10)
                    Errore = true;
                return valore + 10 * t + u;
            }
            if (Segue(std::string(tronca) + "UNO") || Segue(std::string(tronca) + "OTTO")) {
                Resto.remove_prefix(tronca.size());
                return valore + 10 * t + UnitaIniziale();
            }
        }
        return valore + UnitaIniziale();
    }

    std::string_view Resto;
    bool Errore = false;
};

int RiLeggi(const std::string &testo) { return LettoreNumeri(testo).Leggi(); }

} // namespace

class TestNumeroInLettere : public QObject
{
    Q_OBJECT

private slots:
    void casiNoti_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("atteso");
        const struct
        {
            int Numero;
            const char *Parole;
        } casi[] = {
            {0, "ZERO"},
            {-1, "ZERO"},
            {-32768, "ZERO"},
            {1, "UNO"},
            {8, "OTTO"},
            {17, "DICIASSETTE"},
            {20, "VENTI"},
            {21, "VENTUNO"},
            {23, "VENTITRE"},
            {28, "VENTOTTO"},
            {30, "TRENTA"},
            {88, "OTTANTOTTO"},
            {100, "CENTO"},
            {101, "CENTOUNO"},
            {108, "CENTOOTTO"},
            {111, "CENTOUNDICI"},
            {121, "CENTOVENTUNO"},
            {180, "CENTOOTTANTA"},
            {181, "CENTOOTTANTUNO"},
            {200, "DUECENTO"},
            {999, "NOVECENTONOVANTANOVE"},
            {1000, "MILLE"},
            {1001, "MILLEUNO"},
            {1100, "MILLECENTO"},
            {2000, "DUEMILA"},
            {2021, "DUEMILAVENTUNO"},
            {21000, "VENTUNOMILA"},
            {28000, "VENTOTTOMILA"},
            {32767, "TRENTADUEMILASETTECENTOSESSANTASETTE"},
            // One thousand followed by a clipped tens word, and a thousands
            // group that is itself the units value 20.
            {1028, "MILLEVENTOTTO"},
            {20000, "VENTIMILA"},
            {20020, "VENTIMILAVENTI"},
        };
        for (const auto &caso : casi)
            QTest::addRow("%d", caso.Numero) << caso.Numero << QString::fromLatin1(caso.Parole);
    }

    void casiNoti()
    {
        QFETCH(int, numero);
        QFETCH(QString, atteso);
        QCOMPARE(QString::fromStdString(NumeroInLettere(static_cast<std::int16_t>(numero))), atteso);
    }

    // Every 16-bit input: a non-empty text of capitals A to Z, «ZERO» for
    // every negative number.
    void tuttoIlCampo()
    {
        for (int x = std::numeric_limits<std::int16_t>::min(); x <= std::numeric_limits<std::int16_t>::max(); ++x) {
            const std::string testo = NumeroInLettere(static_cast<std::int16_t>(x));
            const QByteArray messaggio = QByteArray::number(x) + " -> " + QByteArray::fromStdString(testo);
            QVERIFY2(!testo.empty(), messaggio);
            for (char lettera : testo)
                QVERIFY2(lettera >= 'A' && lettera <= 'Z', messaggio);
            if (x < 0)
                QVERIFY2(testo == "ZERO", messaggio);
        }
    }

    // Every non-negative input reads back as the same number under the strict
    // joining rules: catches a wrong word, a wrong table index, a vowel
    // dropped or kept in the wrong place and a group not reduced.
    void siRileggeUguale()
    {
        for (int x = 0; x <= std::numeric_limits<std::int16_t>::max(); ++x) {
            const std::string testo = NumeroInLettere(static_cast<std::int16_t>(x));
            QVERIFY2(RiLeggi(testo) == x, QByteArray::number(x) + " -> " + QByteArray::fromStdString(testo));
        }
    }

    // The reader itself refuses the forms a faulty writer could produce.
    void lettoreRifiuta_data()
    {
        QTest::addColumn<QString>("testo");
        for (const char *testo : {"VENTIUNO", "TRENTAOTTO", "CENTOTTO", "UNOMILA", "UNOMILLE", "MILLEMILA",
                                  "TRENTADIECI", "VENTIDICIOTTO", "", "ZEROUNO", "DUECENTOX", "VENTITRÉ"})
            QTest::addRow("«%s»", testo) << QString::fromUtf8(testo);
    }

    void lettoreRifiuta()
    {
        QFETCH(QString, testo);
        QCOMPARE(RiLeggi(testo.toStdString()), -1);
    }
};

QTEST_APPLESS_MAIN(TestNumeroInLettere)
#include "TestNumeroInLettere.moc"
