// How long the child waits on an exercise screen: making and entering it
// (with its list read and its first picture decoded, from the content folder
// of the build), drawing it, a new question, and an answer's whole sequence
// up to the face and the sound. Sounds go to the recording fake, so that no
// figure depends on an audio device; the real player is measured apart.
//
//   QT_QPA_PLATFORM=offscreen build/default/tools/bench/BenchSchermi -median 9
#include "Banco.h"

#include "app/RiscaldaSchermi.h"
#include "frame/CacheDisegni.h"
#include "frame/CasellaRisposta.h"
#include "frame/FormEsercizio.h"
#include "frame/Pulsante.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"

namespace {

// A screen whose NuovaDomanda the benchmark may call.
template <class F> class Aperta : public F
{
public:
    using F::F;
    using F::NuovaDomanda;
};

// What the benchmark does with one kind of screen.
struct Schermo
{
    const char *nome;
    std::function<FormEsercizio *(Ambiente &)> crea;
    std::function<void(FormEsercizio *)> nuovaDomanda;
    // One right answer: the whole correct sequence with the next question.
    std::function<void(FormEsercizio *)> esatta;
    // One wrong answer: the wrong sequence; the question stays.
    std::function<void(FormEsercizio *)> errata;
};

template <class F> Schermo Tipo(const char *nome, std::function<void(F *)> esatta, std::function<void(F *)> errata)
{
    return Schermo{
        nome,
        [](Ambiente &a) -> FormEsercizio * { return new Aperta<F>(a); },
        [](FormEsercizio *f) { static_cast<Aperta<F> *>(f)->NuovaDomanda(); },
        [esatta](FormEsercizio *f) { esatta(static_cast<F *>(f)); },
        [errata](FormEsercizio *f) { errata(static_cast<F *>(f)); },
    };
}

// Enter pressed and released in a box, as the child confirms.
void Conferma(QWidget *casella)
{
    QTest::keyPress(casella, Qt::Key_Return);
    QTest::keyRelease(casella, Qt::Key_Return);
}

// Types a number into a box and confirms it.
void Scrivi(CasellaRisposta *casella, double numero)
{
    casella->setText(QString::number(numero));
    Conferma(casella);
}

// The left button pressed and released on a cell of the figure.
void Clic(QWidget *cella) { QTest::mouseClick(cella, Qt::LeftButton); }

// A "Name:   123 kB" field of this process's /proc status, or -1.
long CampoKb(const char *nome)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray chiave = QByteArray(nome) + ':';
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith(chiave))
            return riga.mid(chiave.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The long use a school hour gives: 80 screens entered one after the other
// (the five exercises in turn), 2,000 answers among them (one in five
// wrong), each screen drawn again after every answer.
constexpr int SchermiUsoLungo = 80;
constexpr int RisposteUsoLungo = 2000;

std::vector<Schermo> Schermi()
{
    std::vector<Schermo> s;
    s.push_back(Tipo<Form1>(
        "Form1", [](Form1 *f) { (f->Domanda().PartiUguali ? f->Command1 : f->Command2)->click(); },
        [](Form1 *f) { (f->Domanda().PartiUguali ? f->Command2 : f->Command1)->click(); }));
    s.push_back(Tipo<Form2>(
        "Form2",
        [](Form2 *f) {
            Scrivi(f->Text1, f->Domanda().Numeratore());
            Scrivi(f->Text2, f->Domanda().Denominatore());
        },
        [](Form2 *f) { Scrivi(f->Text1, -1); }));
    s.push_back(Tipo<Form3>(
        "Form3",
        [](Form3 *f) {
            Scrivi(f->Text1, f->Domanda().Numeratore);
            Scrivi(f->Text2, f->Domanda().Denominatore);
        },
        [](Form3 *f) { Scrivi(f->Text1, -1); }));
    // The whole answer: as many cells coloured as the numerator, the
    // confirmation, then the two boxes.
    s.push_back(Tipo<Form4>(
        "Form4",
        [](Form4 *f) {
            const DomandaForm4 &d = f->Domanda();
            const std::vector<int> celle = FigureForm4::Celle(d.Denominatore);
            for (int i = 0; i < d.Numeratore; ++i)
                Clic(f->Label4[size_t(celle[size_t(i)])]);
            f->Command1->click();
            Scrivi(f->Text1, d.Numeratore);
            Scrivi(f->Text2, d.Denominatore);
        },
        // Confirmed with nothing coloured.
        [](Form4 *f) { f->Command1->click(); }));
    s.push_back(Tipo<Form5>(
        "Form5", [](Form5 *f) { Scrivi(f->Text1, f->Domanda().Atteso()); }, [](Form5 *f) { Scrivi(f->Text1, -1); }));
    return s;
}

} // namespace

class BenchSchermi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void primaEntrata_data();
    void primaEntrata();
    void entrata_data() { Righe(); }
    void entrata();
    void entrataEDisegno_data() { Righe(); }
    void entrataEDisegno();
    void nuovaDomanda_data() { Righe(); }
    void nuovaDomanda();
    void rispostaEsatta_data() { Righe(); }
    void rispostaEsatta();
    void rispostaErrata_data() { Righe(); }
    void rispostaErrata();
    void rispostaEsattaERidisegno_data() { Righe(); }
    void rispostaEsattaERidisegno();
    void rispostaErrataERidisegno_data() { Righe(); }
    void rispostaErrataERidisegno();
    void invioLimiteERidisegno();
    void rispostaInFinestra_data() { Righe(); }
    void rispostaInFinestra();
    void invioLimiteInFinestra();
    void clicCella();
    void usoLungo();
    void usoLungoLimite();

private:
    void Righe();
    const Schermo &Corrente();
    // A screen made and entered, at the size of the benchmark's screen.
    std::unique_ptr<FormEsercizio> Entrato(const Schermo &s);

    std::unique_ptr<Banco> m_banco;
    std::vector<Schermo> m_schermi;
    QImage m_tela;
    QSet<QByteArray> m_caldi;
};

void BenchSchermi::initTestCase()
{
    m_banco = std::make_unique<Banco>();
    m_schermi = Schermi();
    m_tela = QImage(1024, 768, QImage::Format_ARGB32_Premultiplied);
    // What the program has drawn before any exercise: the menu.
    m_banco->navigatore.VaiAlMenu(nullptr);
    m_banco->navigatore.SchermoAperto()->render(&m_tela);
}

void BenchSchermi::cleanup()
{
    Banco::ChiudiTutto();
    m_banco->riproduttore.Suonati.clear();
}

void BenchSchermi::Righe()
{
    QTest::addColumn<int>("indice");
    for (size_t i = 0; i < Schermi().size(); ++i)
        QTest::newRow(Schermi()[i].nome) << int(i);
}

const Schermo &BenchSchermi::Corrente()
{
    QFETCH(int, indice);
    const Schermo &s = m_schermi.at(size_t(indice));
    // Pay once, outside the figures, what only a screen's first entry pays
    // (fonts at new sizes, the picture reader), so that they are those of
    // every later entry; primaEntrata measures the first one.
    if (!m_caldi.contains(s.nome)) {
        m_caldi << s.nome;
        auto f = Entrato(s);
        f->render(&m_tela);
    }
    return s;
}

void BenchSchermi::primaEntrata_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("riscaldato");
    for (size_t i = 0; i < Schermi().size(); ++i) {
        QTest::newRow(Schermi()[i].nome) << int(i) << false;
        QTest::addRow("%s riscaldato", Schermi()[i].nome) << int(i) << true;
    }
}

// The very first entry of a screen in a run, drawn once, after the menu has
// been, and either straight away or after the program's RiscaldaSchermi has
// made every screen ready while the title was on show. Run it alone, one
// screen per process (tools/bench.sh does), since only the first screen of a
// process pays the first time's costs.
void BenchSchermi::primaEntrata()
{
    QFETCH(int, indice);
    QFETCH(bool, riscaldato);
    if (!m_caldi.isEmpty())
        QSKIP("only the first screen of a process enters cold");
    const Schermo &s = m_schermi.at(size_t(indice));
    m_caldi << s.nome;
    if (riscaldato) {
        std::vector<Navigatore::Fabbrica> fabbriche;
        for (const Schermo &altro : m_schermi)
            fabbriche.push_back(altro.crea);
        RiscaldaSchermi riscalda(m_banco->ambiente, fabbriche);
        QElapsedTimer r;
        r.start();
        riscalda.Avvia();
        while (!riscalda.Finito() && r.elapsed() < 5000)
            QCoreApplication::processEvents();
        QVERIFY(riscalda.Finito());
        qInfo("RiscaldaSchermi, all five screens: %.3f ms", double(r.nsecsElapsed()) / 1e6);
    }
    QElapsedTimer t;
    t.start();
    auto f = Entrato(s);
    f->render(&m_tela);
    qInfo("primaEntrata %s%s: %.3f ms", s.nome, riscaldato ? " riscaldato" : "", double(t.nsecsElapsed()) / 1e6);
}

std::unique_ptr<FormEsercizio> BenchSchermi::Entrato(const Schermo &s)
{
    std::unique_ptr<FormEsercizio> f(s.crea(m_banco->ambiente));
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->resize(m_tela.size());
    f->Flusso().Entra();
    return f;
}

void BenchSchermi::entrata()
{
    const Schermo &s = Corrente();
    std::vector<std::unique_ptr<FormEsercizio>> fatti;
    QBENCHMARK { fatti.push_back(Entrato(s)); }
    QVERIFY(fatti.back()->Flusso().Entrato());
}

void BenchSchermi::entrataEDisegno()
{
    const Schermo &s = Corrente();
    std::vector<std::unique_ptr<FormEsercizio>> fatti;
    QBENCHMARK
    {
        fatti.push_back(Entrato(s));
        fatti.back()->render(&m_tela);
    }
}

void BenchSchermi::nuovaDomanda()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK { s.nuovaDomanda(f.get()); }
}

void BenchSchermi::rispostaEsatta()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK { s.esatta(f.get()); }
    QVERIFY(m_banco->punteggio.ContaEsatti() > 0);
}

void BenchSchermi::rispostaErrata()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK { s.errata(f.get()); }
    QVERIFY(m_banco->punteggio.ContaErrati() > 0);
}

// The answer and then the whole window drawn again: an upper bound on the
// wait from the answer to the face on screen, which redraws only what changed.
void BenchSchermi::rispostaEsattaERidisegno()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK
    {
        s.esatta(f.get());
        f->render(&m_tela);
    }
}

// The wrong answer and the whole window drawn again.
void BenchSchermi::rispostaErrataERidisegno()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK
    {
        s.errata(f.get());
        f->render(&m_tela);
    }
}

// The limit for an answer and its drawing: a window of one label of the
// screens' size, Enter pressed and released on it, its text changed and the
// whole window drawn again, as rispostaEsattaERidisegno draws.
void BenchSchermi::invioLimiteERidisegno()
{
    QLabel etichetta(QStringLiteral("Le spartelle"));
    etichetta.resize(m_tela.size());
    etichetta.render(&m_tela);
    int n = 0;
    QBENCHMARK
    {
        Conferma(&etichetta);
        etichetta.setText(QString::number(++n));
        etichetta.render(&m_tela);
    }
}

// A right answer and a wrong one on a screen shown in a window, and what Qt
// then paints of it, which is only what changed: the answer as the child
// waits for it.
void BenchSchermi::rispostaInFinestra()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        s.esatta(f.get());
        QCoreApplication::processEvents();
        s.errata(f.get());
        QCoreApplication::processEvents();
    }
}

// The limit for rispostaInFinestra: a window of one label of the screens'
// size, shown, Enter pressed and released on it and its text changed, twice,
// and what Qt then paints of it.
void BenchSchermi::invioLimiteInFinestra()
{
    QLabel etichetta(QStringLiteral("Le spartelle"));
    etichetta.resize(m_tela.size());
    etichetta.show();
    QVERIFY(QTest::qWaitForWindowExposed(&etichetta));
    QCoreApplication::processEvents();
    int n = 0;
    QBENCHMARK
    {
        for (int i = 0; i < 2; ++i) {
            Conferma(&etichetta);
            etichetta.setText(QString::number(++n));
            QCoreApplication::processEvents();
        }
    }
}

// Form4: one cell clicked, coloured and white again by turns.
void BenchSchermi::clicCella()
{
    const auto trovato = std::find_if(m_schermi.begin(), m_schermi.end(),
                                      [](const Schermo &s) { return qstrcmp(s.nome, "Form4") == 0; });
    QVERIFY(trovato != m_schermi.end());
    auto f = Entrato(*trovato);
    auto *form4 = static_cast<Form4 *>(f.get());
    QWidget *cella = form4->Label4[size_t(FigureForm4::Celle(form4->Domanda().Denominatore).front())];
    QBENCHMARK { Clic(cella); }
    QVERIFY(form4->Domanda().Colorati() <= 1);
}

// Peak memory after a long use (SchermiUsoLungo screens, RisposteUsoLungo
// answers), to be set against usoLungoLimite's in a process of its own each
// (tools/bench.sh runs both): it stays flat only if nothing piles up per
// screen or per background.
void BenchSchermi::usoLungo()
{
    if (!m_caldi.isEmpty())
        QSKIP("run alone, in a process of its own");
    m_caldi << "usoLungo";
    // The limit the program sets as it starts.
    CacheDisegni::Limita();
    const int perSchermo = RisposteUsoLungo / SchermiUsoLungo;
    int risposte = 0;
    for (int n = 0; n < SchermiUsoLungo; ++n) {
        const Schermo &s = m_schermi.at(size_t(n) % m_schermi.size());
        auto f = Entrato(s);
        f->render(&m_tela);
        for (int r = 0; r < perSchermo; ++r, ++risposte) {
            if (r % 5 == 4)
                s.errata(f.get());
            else
                s.esatta(f.get());
            QCoreApplication::processEvents();
            f->render(&m_tela);
        }
        if (n == 0)
            qInfo("usoLungo after the first screen: VmRSS %ld kB", CampoKb("VmRSS"));
    }
    qInfo("usoLungo %d screens, %d answers: VmHWM %ld kB, VmRSS %ld kB", SchermiUsoLungo, risposte, CampoKb("VmHWM"),
          CampoKb("VmRSS"));
}

// The limit for usoLungo: a window of one label, as many times made, drawn
// and changed, in the same program with the same libraries.
void BenchSchermi::usoLungoLimite()
{
    if (!m_caldi.isEmpty())
        QSKIP("run alone, in a process of its own");
    m_caldi << "usoLungoLimite";
    const int perSchermo = RisposteUsoLungo / SchermiUsoLungo;
    for (int n = 0; n < SchermiUsoLungo; ++n) {
        QLabel etichetta(QStringLiteral("Le spartelle"));
        etichetta.resize(m_tela.size());
        etichetta.render(&m_tela);
        for (int r = 0; r < perSchermo; ++r) {
            etichetta.setText(QString::number(r));
            QCoreApplication::processEvents();
            etichetta.render(&m_tela);
        }
    }
    qInfo("usoLungoLimite %d windows: VmHWM %ld kB, VmRSS %ld kB", SchermiUsoLungo, CampoKb("VmHWM"), CampoKb("VmRSS"));
}

QTEST_MAIN(BenchSchermi)
#include "BenchSchermi.moc"
