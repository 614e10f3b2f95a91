// How long the child waits on an exercise screen: making and entering it
// (with its list read and its first picture decoded, from the content folder
// of the build), drawing it, a new question, and an answer's whole sequence
// up to the face and the sound. Sounds go to the recording fake, so that no
// figure depends on an audio device; the real player is measured apart.
//
//   QT_QPA_PLATFORM=offscreen build/default/tools/bench/BenchSchermi -median 9
#include "Banco.h"

#include "frame/CasellaRisposta.h"
#include "frame/FormEsercizio.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#if __has_include("exercises/form1/Form1.h")
#include "exercises/form1/Form1.h"
#define HA_FORM1 1
#endif
#if __has_include("exercises/form2/Form2.h")
#include "exercises/form2/Form2.h"
#define HA_FORM2 1
#endif
#if __has_include("exercises/form3/Form3.h")
#include "exercises/form3/Form3.h"
#define HA_FORM3 1
#endif
#if __has_include("exercises/form4/Form4.h")
#include "exercises/form4/Form4.h"
#define HA_FORM4 1
#endif
#include "exercises/form5/Form5.h"

namespace {

// A screen whose NuovaDomanda the benchmark may call.
template <class F>
class Aperta : public F
{
public:
    using F::F;
    using F::NuovaDomanda;
};

// What the benchmark does with one kind of screen.
struct Schermo
{
    const char *nome;
    std::function<FormEsercizio *(Ambiente &, Navigazione &)> crea;
    std::function<void(FormEsercizio *)> nuovaDomanda;
    // One right answer: the whole correct sequence with the next question.
    std::function<void(FormEsercizio *)> esatta;
    // One wrong answer: the wrong sequence; the question stays.
    std::function<void(FormEsercizio *)> errata;
};

template <class F>
Schermo Tipo(const char *nome, std::function<void(F *)> esatta, std::function<void(F *)> errata)
{
    return Schermo{
        nome,
        [](Ambiente &a, Navigazione &n) -> FormEsercizio * { return new Aperta<F>(a, n); },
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

std::vector<Schermo> Schermi()
{
    std::vector<Schermo> s;
    s.push_back(Tipo<Form5>(
        "Form5",
        [](Form5 *f) {
            f->Text1->setText(QString::number(f->Domanda().Atteso()));
            Conferma(f->Text1);
        },
        [](Form5 *f) {
            f->Text1->setText(QStringLiteral("-1"));
            Conferma(f->Text1);
        }));
    return s;
}

} // namespace

class BenchSchermi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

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

private:
    void Righe();
    const Schermo &Corrente() const;
    // A screen made and entered, at the size of the benchmark's screen.
    std::unique_ptr<FormEsercizio> Entrato(const Schermo &s);

    std::unique_ptr<Banco> m_banco;
    std::vector<Schermo> m_schermi;
    QImage m_tela;
};

void BenchSchermi::initTestCase()
{
    m_banco = std::make_unique<Banco>();
    m_schermi = Schermi();
    m_tela = QImage(1024, 768, QImage::Format_ARGB32_Premultiplied);
    // Warm what every first screen pays once (fonts, styles, image readers),
    // so that the figures are those of every later entry.
    for (const Schermo &s : m_schermi) {
        auto f = Entrato(s);
        f->render(&m_tela);
    }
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

const Schermo &BenchSchermi::Corrente() const
{
    QFETCH(int, indice);
    return m_schermi.at(size_t(indice));
}

std::unique_ptr<FormEsercizio> BenchSchermi::Entrato(const Schermo &s)
{
    std::unique_ptr<FormEsercizio> f(s.crea(m_banco->ambiente, m_banco->navigatore));
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->resize(m_tela.size());
    f->Entra();
    return f;
}

void BenchSchermi::entrata()
{
    const Schermo &s = Corrente();
    std::vector<std::unique_ptr<FormEsercizio>> fatti;
    QBENCHMARK {
        fatti.push_back(Entrato(s));
    }
    QVERIFY(fatti.back()->Entrato());
}

void BenchSchermi::entrataEDisegno()
{
    const Schermo &s = Corrente();
    std::vector<std::unique_ptr<FormEsercizio>> fatti;
    QBENCHMARK {
        fatti.push_back(Entrato(s));
        fatti.back()->render(&m_tela);
    }
}

void BenchSchermi::nuovaDomanda()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK {
        s.nuovaDomanda(f.get());
    }
}

void BenchSchermi::rispostaEsatta()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK {
        s.esatta(f.get());
    }
    QVERIFY(m_banco->punteggio.ContaEsatti() > 0);
}

void BenchSchermi::rispostaErrata()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK {
        s.errata(f.get());
    }
    QVERIFY(m_banco->punteggio.ContaErrati() > 0);
}

// The answer and then the whole window drawn again: an upper bound on the
// wait from the answer to the face on screen, which redraws only what changed.
void BenchSchermi::rispostaEsattaERidisegno()
{
    const Schermo &s = Corrente();
    auto f = Entrato(s);
    QBENCHMARK {
        s.esatta(f.get());
        f->render(&m_tela);
    }
}

QTEST_MAIN(BenchSchermi)
#include "BenchSchermi.moc"
