#include "Banco.h"
#include "DialoghiCopione.h"
#include "FonteCopione.h"
#include "GuardiaModali.h"

#include "app/Esercizi.h"
#include "app/Navigatore.h"
#include "core/Ambiente.h"
#include "core/Punteggio.h"
#include "core/RiproduttoreSuoni.h"
#include "core/Suoni.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {
// One log for the random source and the sound player: every seeding, draw
// and sound, each with what the screen shows at that moment.
struct Registro
{
    std::function<QString()> Foto;
    QStringList righe;
    void Nota(const QString &cosa) { righe << cosa + QStringLiteral(" | ") + (Foto ? Foto() : QString()); }
};

// The bench's scripted source, telling the record of each draw and seeding.
class FonteRegistrata : public FonteCopione
{
public:
    explicit FonteRegistrata(Registro &r)
    {
        Osservatore = [&r](const QString &cosa) { r.Nota(cosa); };
    }
};

class RiproduttoreRegistrato : public RiproduttoreSuoni
{
public:
    explicit RiproduttoreRegistrato(Registro &r)
        : m_r(r)
    {
    }
    void Suona(const QString &percorso) override
    {
        m_r.Nota(QStringLiteral("suono ") + QFileInfo(percorso).fileName());
    }

private:
    Registro &m_r;
};

// Scripts the next question of "trova la frazione di un numero".
void Prossima(FonteRegistrata &caso, int n, int d, int m)
{
    caso.AccodaEstrai(9, 2, d);
    caso.AccodaEstrai(d, 1, n);
    caso.AccodaEstrai(10, 1, m);
}
}

// The shared flow as a child meets it in a window: what the screen shows at
// the moment each sound is asked for and each draw is taken.
class TestFlussoFinestra : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entrata();
    void risposte_data();
    void risposte();

private:
    Form5 *Apri();

    // The faces, the two captions, the answer box and the question.
    QString Foto() const
    {
        auto *f = qobject_cast<Form5 *>(m_navigatore->SchermoAperto());
        if (!f)
            return QStringLiteral("fuori");
        const QString faccia = Banco::FacciaRide(f)     ? QStringLiteral("ride")
                               : Banco::FacciaTriste(f) ? QStringLiteral("triste")
                                                        : QStringLiteral("?");
        return QStringLiteral("%1 «%2» «%3» | «%4» «%5»")
            .arg(faccia, f->EtichettaEsatti->text(), f->EtichettaErrati->text(), f->Text1->text(), f->Label3->text());
    }

    Registro m_registro;
    std::unique_ptr<FonteRegistrata> m_caso;
    std::unique_ptr<RiproduttoreRegistrato> m_riproduttore;
    std::unique_ptr<Punteggio> m_punteggio;
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<DialoghiCopione> m_dialoghi;
    std::unique_ptr<Ambiente> m_ambiente;
    std::unique_ptr<Navigatore> m_navigatore;
    std::unique_ptr<GuardiaModali> m_guardia;
};

void TestFlussoFinestra::init()
{
    m_registro = Registro();
    m_registro.Foto = [this] { return Foto(); };
    m_caso = std::make_unique<FonteRegistrata>(m_registro);
    m_riproduttore = std::make_unique<RiproduttoreRegistrato>(m_registro);
    m_punteggio = std::make_unique<Punteggio>();
    m_suoni = std::make_unique<Suoni>(*m_caso, *m_riproduttore, QStringLiteral("/prog"));
    m_dialoghi = std::make_unique<DialoghiCopione>();
    m_ambiente = std::make_unique<Ambiente>(Ambiente{*m_caso, *m_punteggio, *m_suoni, *m_dialoghi, "/prog"});
    m_navigatore = std::make_unique<Navigatore>(*m_ambiente, Esercizi(), [] {});
    m_guardia = std::make_unique<GuardiaModali>();
}

void TestFlussoFinestra::cleanup()
{
    Banco::ChiudiTutto();
    QVERIFY(m_guardia->Modali.isEmpty());
    QVERIFY(m_dialoghi->Inattese.isEmpty());
    m_navigatore.reset();
}

Form5 *TestFlussoFinestra::Apri()
{
    m_caso->AccodaEstrai(14, 1, 1); // the menu's background
    Prossima(*m_caso, 3, 5, 8);     // 3/5 di 40
    return qobject_cast<Form5 *>(Banco::ApriDalMenu(*m_navigatore, 5).data());
}

void TestFlussoFinestra::entrata()
{
    Form5 *f = Apri();
    QVERIFY(f);
    // The captions read "0" before the first question; the question seeds
    // before its draws, and its caption comes after them.
    const QString prima = QStringLiteral("triste «0» «0» | «» «»");
    const QStringList atteso = {"estrazione | fuori", "seme | " + prima, "estrazione | " + prima,
                                "estrazione | " + prima, "estrazione | " + prima};
    QCOMPARE(m_registro.righe, atteso);
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
}

void TestFlussoFinestra::risposte_data()
{
    // The answers typed one after the other; the log is that of the last.
    QTest::addColumn<QStringList>("risposte");
    QTest::addColumn<QStringList>("atteso");
    const QString domanda = QStringLiteral("«3/5 di 40 = »");

    // Right: the success sound's draw and the sound with the new count on
    // show; then the seed, the box emptied, the three draws, the new caption.
    const QString esatta = "ride « 1» «0» | «24» " + domanda;
    const QString vuota = "ride « 1» «0» | «» " + domanda;
    QTest::newRow("right") << QStringList{"24"} << QStringList{"estrazione | " + esatta, "suono si2.wav | " + esatta,
                                                               "seme | " + esatta,       "estrazione | " + vuota,
                                                               "estrazione | " + vuota,  "estrazione | " + vuota};
    // Wrong: the sound comes before the caption is written, after the sad face.
    QTest::newRow("wrong") << QStringList{"25"} << QStringList{"suono no.wav | triste «0» «0» | «25» " + domanda};
    QTest::newRow("second wrong") << QStringList{"25", "23"}
                                  << QStringList{"suono no.wav | triste «0» « 1» | «23» " + domanda};
}

void TestFlussoFinestra::risposte()
{
    QFETCH(QStringList, risposte);
    QFETCH(QStringList, atteso);
    Form5 *f = Apri();
    QVERIFY(f);
    for (const QString &r : risposte) {
        m_registro.righe.clear();
        if (r == QLatin1String("24")) {
            m_caso->AccodaEstrai(4, 1, 2); // the success sound
            Prossima(*m_caso, 2, 3, 4);    // 2/3 di 12
        }
        Banco::Scrivi(f->Text1, r);
    }
    QCOMPARE(m_registro.righe, atteso);
    QVERIFY(m_caso->CopioneFinito());
    if (risposte.last() == QLatin1String("24"))
        QCOMPARE(f->Label3->text(), QStringLiteral("2/3 di 12 = "));
    else
        QCOMPARE(f->EtichettaErrati->text(), QLatin1Char(' ') + QString::number(risposte.size()));
}

QTEST_MAIN(TestFlussoFinestra)
#include "TestFlussoFinestra.moc"
