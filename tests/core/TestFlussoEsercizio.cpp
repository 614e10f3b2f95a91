#include "DialoghiCopione.h"
#include "FonteCopione.h"
#include "RiproduttoreRegistratore.h"

#include "core/Ambiente.h"
#include "core/Dialoghi.h"
#include "core/FlussoEsercizio.h"
#include "core/Punteggio.h"
#include "core/Suoni.h"
#include "core/TestoInformazioni.h"
#include "core/VistaEsercizio.h"

#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(RispostaFrazione::Esito)
Q_DECLARE_METATYPE(Annunci::Risposta)

namespace {
// One log for the view and the sound player, so that the order of faces,
// captions, sounds and questions shows in a single list. Every line ends
// with the two counts as they stand at that moment, and a sound's line
// also with the two captions on show when the sound was asked for.
struct Registro
{
    Punteggio *punteggio = nullptr;
    QString esatti = QStringLiteral("?");
    QString errati = QStringLiteral("?");
    QStringList righe;

    void Nota(const QString &cosa)
    {
        righe << QStringLiteral("%1 | %2 %3").arg(cosa).arg(punteggio->ContaEsatti()).arg(punteggio->ContaErrati());
    }
};

class VistaFinta : public VistaEsercizio
{
public:
    explicit VistaFinta(Registro &r)
        : m_r(r)
    {
    }
    // What the window would show, from the flow's signals.
    void Segui(FlussoEsercizio &flusso)
    {
        QObject::connect(&flusso, &FlussoEsercizio::MostraFaccia, [this](FlussoEsercizio::Faccia f) {
            m_r.Nota(f == FlussoEsercizio::Faccia::Ride ? "faccia ride" : "faccia triste");
        });
        QObject::connect(&flusso, &FlussoEsercizio::ScriviEsatti, [this](const QString &t) {
            m_r.esatti = t;
            m_r.Nota(QStringLiteral("esatti «%1»").arg(t));
        });
        QObject::connect(&flusso, &FlussoEsercizio::ScriviErrati, [this](const QString &t) {
            m_r.errati = t;
            m_r.Nota(QStringLiteral("errati «%1»").arg(t));
        });
        QObject::connect(&flusso, &FlussoEsercizio::TornaAlMenu, [this] { m_r.Nota(QStringLiteral("menu")); });
        QObject::connect(&flusso, &FlussoEsercizio::Annuncia,
                         [this](const QString &t) { m_r.Nota(QStringLiteral("annuncio «%1»").arg(t)); });
        QObject::connect(&flusso, &FlussoEsercizio::AnnunciaSubito,
                         [this](const QString &t) { m_r.Nota(QStringLiteral("esito «%1»").arg(t)); });
    }
    std::optional<QString> Preparazione() override
    {
        m_r.Nota(QStringLiteral("preparazione"));
        return Pronta ? std::nullopt : std::optional<QString>(QStringLiteral("non si può"));
    }
    void NuovaDomanda(Occasione o) override
    {
        m_r.Nota(o == Occasione::Entrata ? QStringLiteral("nuova domanda") : QStringLiteral("domanda seguente"));
        ++m_domande;
        if (DuranteLaDomanda)
            DuranteLaDomanda();
    }
    // Each question is told by its number.
    QString DomandaParlata() const override { return QStringLiteral("domanda %1").arg(m_domande); }
    QString Presentazione() const override { return Benvenuto.isEmpty() ? VistaEsercizio::Presentazione() : Benvenuto; }

    bool Pronta = true;
    QString Benvenuto;
    // What the screen does while it prepares a question (give up, say).
    std::function<void()> DuranteLaDomanda;

private:
    Registro &m_r;
    int m_domande = 0;
};

// The flow over fakes: a scripted source, the log, scripted message boxes.
struct Prova
{
    Prova()
        : suoni(caso, riproduttore, QStringLiteral("/prog"))
        , ambiente{caso, punteggio, suoni, dialoghi, QStringLiteral("/prog")}
        , flusso(ambiente, vista)
    {
        registro.punteggio = &punteggio;
        riproduttore.Osservatore = [this](const QString &percorso) {
            registro.Nota(QStringLiteral("suono %1 [«%2» «%3»]")
                              .arg(QFileInfo(percorso).fileName(), registro.esatti, registro.errati));
        };
        vista.Segui(flusso);
    }
    Prova(const Prova &) = delete;
    Prova &operator=(const Prova &) = delete;
    Registro registro;
    FonteCopione caso;
    Punteggio punteggio;
    RiproduttoreRegistratore riproduttore;
    Suoni suoni;
    DialoghiCopione dialoghi;
    Ambiente ambiente;
    VistaFinta vista{registro};
    FlussoEsercizio flusso;
};
}

// The rules every exercise screen shares, run against a fake view: what the
// screen is told, in which order, with which counts and sounds.
class TestFlussoEsercizio : public QObject
{
    Q_OBJECT
private slots:
    void entrata();
    void entrataUnaVolta();
    void presentazione();
    void rinunciaDuranteLaDomanda();
    void preparazioneFallita();
    void rinuncia();
    void sequenze_data();
    void sequenze();
    void esitoDelleCaselle_data();
    void esitoDelleCaselle();
    void rispostaVerificata_data();
    void rispostaVerificata();
    void rispostaRaccontata_data();
    void rispostaRaccontata();
    void azzeraConteggio();
    void ritornoAlMenu_data();
    void ritornoAlMenu();
    void informazioni();
    void informazioniParlate();
};

void TestFlussoEsercizio::entrata()
{
    Prova p;
    p.punteggio.AggiungiEsatto(); // left over from the screen before
    p.punteggio.AggiungiErrato();
    p.flusso.Entra();
    // Counts to 0 before the preparation; captions "0", Esatti first; then the question.
    // Last, once it is all on show, the question is told.
    const QStringList atteso = {"preparazione | 0 0", "esatti «0» | 0 0", "errati «0» | 0 0", "nuova domanda | 0 0",
                                "annuncio «domanda 1» | 0 0"};
    QCOMPARE(p.registro.righe, atteso);
    QVERIFY(p.flusso.Entrato());
    QVERIFY(!p.flusso.Abbandonato());
    QCOMPARE(p.caso.Estrazioni, 0);
}

void TestFlussoEsercizio::entrataUnaVolta()
{
    Prova p;
    p.flusso.Entra();
    p.flusso.SequenzaErrata();
    p.registro.righe.clear();
    // The window is activated again, after a message box or another program.
    p.flusso.Entra();
    QCOMPARE(p.registro.righe, QStringList());
    QCOMPARE(p.punteggio.ContaErrati(), std::int16_t(1));
}

void TestFlussoEsercizio::presentazione()
{
    // A screen that says more of itself on entry than its question.
    Prova p;
    p.vista.Benvenuto = QStringLiteral("un esercizio con i disegni");
    p.flusso.Entra();
    QCOMPARE(p.registro.righe.last(), QStringLiteral("annuncio «un esercizio con i disegni» | 0 0"));
    // A right answer tells its outcome and the next question, not the welcome.
    p.registro.righe.clear();
    p.caso.AccodaEstrai(4, 1, 1);
    p.flusso.SequenzaEsatta();
    QCOMPARE(p.registro.righe.filter(QStringLiteral("annuncio")),
             QStringList{QStringLiteral("annuncio «Nuova domanda: domanda 2.» | 1 0")});
}

void TestFlussoEsercizio::rinunciaDuranteLaDomanda()
{
    // No picture shows, on entry or for the question after a right answer:
    // the screen gives up, and nothing speaks of a question that is not there.
    for (const bool allEntrata : {true, false}) {
        Prova p;
        if (allEntrata)
            p.vista.DuranteLaDomanda = [&p] { p.flusso.Rinuncia(QStringLiteral("mancano i disegni")); };
        p.flusso.Entra();
        if (!allEntrata) {
            p.vista.DuranteLaDomanda = [&p] { p.flusso.Rinuncia(QStringLiteral("mancano i disegni")); };
            p.caso.AccodaEstrai(4, 1, 1);
            p.flusso.SequenzaEsatta();
        }
        QVERIFY(p.flusso.Abbandonato());
        QCOMPARE(p.registro.righe.last(), QStringLiteral("menu | %1 0").arg(allEntrata ? 0 : 1));
        QCOMPARE(p.registro.righe.filter(QStringLiteral("annuncio")).size(), allEntrata ? 0 : 1);
    }
}

void TestFlussoEsercizio::preparazioneFallita()
{
    Prova p;
    p.vista.Pronta = false;
    p.punteggio.AggiungiEsatto();
    p.flusso.Entra();
    // No captions, no question: back to the menu once.
    QCOMPARE(p.registro.righe, (QStringList{"preparazione | 0 0", "menu | 0 0"}));
    QCOMPARE(p.dialoghi.Avvisi, QStringList{QStringLiteral("non si può")});
    QVERIFY(p.flusso.Abbandonato());
    p.flusso.Abbandona();
    p.flusso.ChiediRitorno();
    QCOMPARE(p.registro.righe.size(), 2);
    QVERIFY(p.dialoghi.Domande.isEmpty());
}

void TestFlussoEsercizio::rinuncia()
{
    Prova p;
    p.flusso.Entra();
    p.flusso.SequenzaErrata();
    p.registro.righe.clear();
    // A picture that does not show, say: the warning, then the menu, once.
    p.flusso.Rinuncia(QStringLiteral("manca"));
    p.flusso.Rinuncia(QStringLiteral("ancora"));
    p.flusso.ChiediRitorno();
    QCOMPARE(p.dialoghi.Avvisi, QStringList{QStringLiteral("manca")});
    QCOMPARE(p.registro.righe, QStringList{QStringLiteral("menu | 0 1")});
    QVERIFY(p.flusso.Abbandonato());
    QVERIFY(p.dialoghi.Domande.isEmpty());
}

void TestFlussoEsercizio::sequenze_data()
{
    // 'E' a right answer, 'S' a wrong one, 'Z' the reset, from the entry on.
    QTest::addColumn<QString>("risposte");
    // The log of the last answer only.
    QTest::addColumn<QStringList>("atteso");

    // Right: face, count, caption, sound (its draw after the count), new question.
    QTest::newRow("right") << "E"
                           << QStringList{"faccia ride | 0 0",
                                          "esatti « 1» | 1 0",
                                          "suono si3.wav [« 1» «0»] | 1 0",
                                          "esito «Giusto! Esatti: 1, errati 0.» | 1 0",
                                          "domanda seguente | 1 0",
                                          "annuncio «Nuova domanda: domanda 2.» | 1 0"};
    // Wrong: face, count, sound, then the caption; the question stays.
    QTest::newRow("wrong") << "S"
                           << QStringList{"faccia triste | 0 0", "suono no.wav [«0» «0»] | 0 1", "errati « 1» | 0 1",
                                          "esito «Sbagliato, riprova. Errati: 1, esatti 0.» | 0 1"};
    QTest::newRow("wrong after right") << "ES"
                                       << QStringList{"faccia triste | 1 0", "suono no.wav [« 1» «0»] | 1 1",
                                                      "errati « 1» | 1 1",
                                                      "esito «Sbagliato, riprova. Errati: 1, esatti 1.» | 1 1"};
    QTest::newRow("right after two wrong") << "SSE"
                                           << QStringList{"faccia ride | 0 2",
                                                          "esatti « 1» | 1 2",
                                                          "suono si3.wav [« 1» « 2»] | 1 2",
                                                          "esito «Giusto! Esatti: 1, errati 2.» | 1 2",
                                                          "domanda seguente | 1 2",
                                                          "annuncio «Nuova domanda: domanda 2.» | 1 2"};
    QTest::newRow("twelfth right") << "EEEEEEEEEEEE"
                                   << QStringList{"faccia ride | 11 0",
                                                  "esatti « 12» | 12 0",
                                                  "suono si3.wav [« 12» «0»] | 12 0",
                                                  "esito «Giusto! Esatti: 12, errati 0.» | 12 0",
                                                  "domanda seguente | 12 0",
                                                  "annuncio «Nuova domanda: domanda 13.» | 12 0"};
    // After a reset the captions are "0" again, and the next answer writes « 1».
    QTest::newRow("wrong after a reset") << "SSZS"
                                         << QStringList{"faccia triste | 0 0", "suono no.wav [«0» «0»] | 0 1",
                                                        "errati « 1» | 0 1",
                                                        "esito «Sbagliato, riprova. Errati: 1, esatti 0.» | 0 1"};
}

void TestFlussoEsercizio::sequenze()
{
    QFETCH(QString, risposte);
    QFETCH(QStringList, atteso);
    Prova p;
    p.flusso.Entra();
    for (int i = 0; i < risposte.size(); ++i) {
        p.registro.righe.clear();
        switch (risposte[i].toLatin1()) {
        case 'E':
            p.caso.AccodaEstrai(4, 1, 3);
            p.flusso.SequenzaEsatta();
            break;
        case 'S':
            p.flusso.SequenzaErrata();
            break;
        case 'Z':
            p.flusso.AzzeraConteggio();
            break;
        }
    }
    QCOMPARE(p.registro.righe, atteso);
    // The sound's draw is the only one the sequences take.
    QCOMPARE(p.caso.Estrazioni, int(risposte.count(QLatin1Char('E'))));
    QVERIFY(p.caso.CopioneFinito());
    QVERIFY(p.dialoghi.Domande.isEmpty() && p.dialoghi.Informazioni.isEmpty());
}

void TestFlussoEsercizio::esitoDelleCaselle_data()
{
    QTest::addColumn<RispostaFrazione::Esito>("esito");
    QTest::addColumn<QStringList>("atteso");
    QTest::newRow("right fraction") << RispostaFrazione::Esito::Esatto
                                    << QStringList{"faccia ride | 0 0",
                                                   "esatti « 1» | 1 0",
                                                   "suono si2.wav [« 1» «0»] | 1 0",
                                                   "esito «Giusto! Esatti: 1, errati 0.» | 1 0",
                                                   "domanda seguente | 1 0",
                                                   "annuncio «Nuova domanda: domanda 2.» | 1 0"};
    QTest::newRow("wrong number") << RispostaFrazione::Esito::Errato
                                  << QStringList{"faccia triste | 0 0", "suono no.wav [«0» «0»] | 0 1",
                                                 "errati « 1» | 0 1",
                                                 "esito «Sbagliato, riprova. Errati: 1, esatti 0.» | 0 1"};
    // The right numerator moves to the denominator: no face, count or sound.
    QTest::newRow("numerator accepted") << RispostaFrazione::Esito::Avanzato << QStringList();
    QTest::newRow("closed box") << RispostaFrazione::Esito::Ignorato << QStringList();
}

void TestFlussoEsercizio::esitoDelleCaselle()
{
    QFETCH(RispostaFrazione::Esito, esito);
    QFETCH(QStringList, atteso);
    Prova p;
    p.flusso.Entra();
    p.registro.righe.clear();
    p.caso.AccodaEstrai(4, 1, 2);
    p.flusso.Concludi(esito);
    QCOMPARE(p.registro.righe, atteso);
}

void TestFlussoEsercizio::rispostaVerificata_data()
{
    QTest::addColumn<bool>("esatta");
    QTest::addColumn<QStringList>("atteso");
    QTest::newRow("right") << true
                           << QStringList{"faccia ride | 0 0",
                                          "esatti « 1» | 1 0",
                                          "suono si2.wav [« 1» «0»] | 1 0",
                                          "esito «Giusto! Esatti: 1, errati 0.» | 1 0",
                                          "domanda seguente | 1 0",
                                          "annuncio «Nuova domanda: domanda 2.» | 1 0"};
    QTest::newRow("wrong") << false
                           << QStringList{"faccia triste | 0 0", "suono no.wav [«0» «0»] | 0 1", "errati « 1» | 0 1",
                                          "esito «Sbagliato, riprova. Errati: 1, esatti 0.» | 0 1"};
}

void TestFlussoEsercizio::rispostaVerificata()
{
    QFETCH(bool, esatta);
    QFETCH(QStringList, atteso);
    Prova p;
    p.flusso.Entra();
    p.registro.righe.clear();
    if (esatta)
        p.caso.AccodaEstrai(4, 1, 2);
    p.flusso.Concludi(esatta);
    QCOMPARE(p.registro.righe, atteso);
    QVERIFY(p.caso.CopioneFinito());
}

void TestFlussoEsercizio::rispostaRaccontata_data()
{
    QTest::addColumn<Annunci::Risposta>("risposta");
    QTest::addColumn<QString>("detto");
    // What stays on the screen is told, so the child knows to delete it
    // before typing again (a «4» typed after it would make «54»).
    QTest::newRow("typed") << Annunci::Scritta(QStringLiteral(" 5 "))
                           << "Sbagliato: hai scritto 5. Riprova. Errati: 1, esatti 2. È ancora nella casella.";
    QTest::newRow("typed, words") << Annunci::Scritta(QStringLiteral("3   mele"))
                                  << "Sbagliato: hai scritto 3 mele. Riprova. Errati: 1, esatti 2. È ancora nella "
                                     "casella.";
    QTest::newRow("empty box") << Annunci::Scritta(QStringLiteral("  "))
                               << "Sbagliato: la casella è vuota. Riprova. Errati: 1, esatti 2.";
    QTest::newRow("eight cells") << Annunci::Colorate(8)
                                 << "Sbagliato: hai colorato 8 caselle. Riprova. Errati: 1, esatti 2.";
    QTest::newRow("one cell") << Annunci::Colorate(1)
                              << "Sbagliato: hai colorato 1 casella. Riprova. Errati: 1, esatti 2.";
    QTest::newRow("no cell") << Annunci::Colorate(0)
                             << "Sbagliato: non hai colorato nessuna casella. Riprova. Errati: 1, esatti 2.";
    QTest::newRow("button") << Annunci::Scelta(true) << "Sbagliato: hai scelto sì. Riprova. Errati: 1, esatti 2.";
}

void TestFlussoEsercizio::rispostaRaccontata()
{
    QFETCH(Annunci::Risposta, risposta);
    QFETCH(QString, detto);
    Prova p;
    p.flusso.Entra();
    p.caso.AccodaEstrai(4, 1, 1);
    p.caso.AccodaEstrai(4, 1, 1);
    p.flusso.SequenzaEsatta();
    p.flusso.SequenzaEsatta();
    p.registro.righe.clear();
    p.flusso.Concludi(false, risposta);
    QCOMPARE(p.registro.righe.last(), QStringLiteral("esito «%1» | 2 1").arg(detto));
    // A right answer says nothing of what was typed: the box is empty again.
    p.registro.righe.clear();
    p.caso.AccodaEstrai(4, 1, 1);
    p.flusso.Concludi(true, risposta);
    QCOMPARE(p.registro.righe.filter(QStringLiteral("esito")),
             QStringList{QStringLiteral("esito «Giusto! Esatti: 3, errati 1.» | 3 1")});
}

void TestFlussoEsercizio::azzeraConteggio()
{
    Prova p;
    p.flusso.Entra();
    p.caso.AccodaEstrai(4, 1, 1);
    p.flusso.SequenzaEsatta();
    p.flusso.SequenzaErrata();
    p.flusso.SequenzaErrata();
    p.registro.righe.clear();
    p.flusso.AzzeraConteggio();
    // Both captions first, Esatti before Errati, then both counts; no face,
    // no sound; and a listener is told.
    QCOMPARE(p.registro.righe, (QStringList{"esatti «0» | 1 2", "errati «0» | 1 2",
                                            "annuncio «Conteggio azzerato: esatti 0, errati 0.» | 0 0"}));
    QCOMPARE(p.punteggio.ContaEsatti(), std::int16_t(0));
    QCOMPARE(p.punteggio.ContaErrati(), std::int16_t(0));
    QCOMPARE(p.caso.Estrazioni, 1);
}

void TestFlussoEsercizio::ritornoAlMenu_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("Sì") << true;
    QTest::newRow("No") << false;
}

void TestFlussoEsercizio::ritornoAlMenu()
{
    QFETCH(bool, si);
    Prova p;
    p.flusso.Entra();
    p.flusso.SequenzaErrata();
    p.registro.righe.clear();
    p.dialoghi.Rispondi(si);
    p.flusso.ChiediRitorno();
    QCOMPARE(p.dialoghi.Domande, QStringList{QString::fromUtf8("Vuoi tornare al menù?")});
    QCOMPARE(p.registro.righe, si ? QStringList{"menu | 0 1"} : QStringList());
    QCOMPARE(p.flusso.Abbandonato(), si);
    // The counts keep their values either way.
    QCOMPARE(p.punteggio.ContaErrati(), std::int16_t(1));
    // Once gone, "Esci" asks nothing more.
    if (si) {
        p.flusso.ChiediRitorno();
        QCOMPARE(p.dialoghi.Domande.size(), 1);
        QCOMPARE(p.registro.righe.size(), 1);
    }
    QVERIFY(p.dialoghi.Inattese.isEmpty());
}

void TestFlussoEsercizio::informazioni()
{
    Prova p;
    p.flusso.Entra();
    p.registro.righe.clear();
    p.flusso.MostraInformazioni();
    QCOMPARE(p.dialoghi.Informazioni.size(), 1);
    QCOMPARE(p.dialoghi.Informazioni[0].split(QStringLiteral("\r\n")).size(), 4);
    QCOMPARE(p.registro.righe, QStringList());
}

void TestFlussoEsercizio::informazioniParlate()
{
    // The box's lines as a screen reader says them: the rule of hyphens
    // between them is not read out, the words and single marks stay.
    const QString testo = TestoInformazioni(QStringLiteral("Maria Rossi"), QStringLiteral("https://scuola.example/"),
                                            QStringLiteral("maria@scuola.example"), QStringLiteral("man le-spartelle"));
    QCOMPARE(Dialoghi::TestoParlato(testo),
             QStringLiteral("Maria Rossi. https://scuola.example/. mail: maria@scuola.example"));
    const QString vuoto = Dialoghi::TestoParlato(
        TestoInformazioni(QString(), QString(), QString(), QStringLiteral("man le-spartelle")));
    QVERIFY2(!vuoto.contains(QStringLiteral("--")), qPrintable(vuoto));
    QCOMPARE(vuoto.count(QStringLiteral(". ")), 2);
    QCOMPARE(Dialoghi::TestoParlato(QStringLiteral("Vuoi tornare al menù?")), QStringLiteral("Vuoi tornare al menù?"));
}

QTEST_GUILESS_MAIN(TestFlussoEsercizio)
#include "TestFlussoEsercizio.moc"
