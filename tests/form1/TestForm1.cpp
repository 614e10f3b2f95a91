#include "Banco.h"

#include "core/PaletteSfondi.h"
#include "exercises/form1/Form1.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Records, at the moment a Form1 is first shown, what it showed.
class SpiaMostra : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && !Visto)
            if (auto *f = qobject_cast<Form1 *>(o)) {
                Visto = true;
                EntratoAllaMostra = f->Entrato();
                TestoEsatti = f->EtichettaEsatti->text();
                Immagine = f->Image1->Percorso();
            }
        return false;
    }
    bool Visto = false;
    bool EntratoAllaMostra = false;
    QString TestoEsatti;
    QString Immagine;
};
}

class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void EntrataPrimaDiMostrarsi();
    void Risposte_data();
    void Risposte();
    void DueErroriDiFila();
    void FileChiesti_data();
    void FileChiesti();
    void ImmagineCheNonSiMostra_data();
    void ImmagineCheNonSiMostra();

private:
    // A question's draws: background, set (1 = equal parts), number.
    void AccodaDomanda(int colore, int gruppo, int numero);
    // Opens the screen from a fresh menu (whose background takes one draw
    // first) on the question given.
    Form1 *Apri(int colore, int gruppo, int numero);
    QString Percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }

    QTemporaryDir m_cartella;
    std::unique_ptr<Banco> m_banco;
};

void TestForm1::initTestCase()
{
    // A few small pictures, not square, so that the stretch shows: every
    // other picture the tests ask for is missing, and n2 is not a picture.
    QVERIFY(m_cartella.isValid());
    QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("sino")));
    for (const char *nome : {"s1", "s7", "s35", "n1", "n7", "n35"}) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(nome[0] == 's' ? Qt::blue : Qt::red));
        QVERIFY(img.save(Percorso(QStringLiteral("sino/%1.jpg").arg(QLatin1String(nome))), "JPG"));
    }
    QFile guasto(Percorso(QStringLiteral("sino/n2.jpg")));
    QVERIFY(guasto.open(QIODevice::WriteOnly));
    guasto.write("questo non è un JPEG");
}

void TestForm1::init()
{
    m_banco = std::make_unique<Banco>(m_cartella.path());
    m_banco->Registra(1, [](Ambiente &a, Navigazione &n) { return new Form1(a, n); });
}

void TestForm1::cleanup()
{
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->dialoghi.Avvisi, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
}

void TestForm1::AccodaDomanda(int colore, int gruppo, int numero)
{
    m_banco->caso.AccodaEstrai(18, 1, colore);
    m_banco->caso.AccodaEstrai(2, 0, gruppo);
    m_banco->caso.AccodaEstrai(35, 1, numero);
}

Form1 *TestForm1::Apri(int colore, int gruppo, int numero)
{
    m_banco->caso.AccodaEstrai(14, 1, 1);
    AccodaDomanda(colore, gruppo, numero);
    return qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
}

void TestForm1::EntrataPrimaDiMostrarsi()
{
    SpiaMostra spia;
    qApp->installEventFilter(&spia);
    Form1 *f = Apri(3, 1, 7);
    qApp->removeEventFilter(&spia);
    QVERIFY(f);
    QVERIFY(spia.Visto);
    QVERIFY(spia.EntratoAllaMostra);
    QCOMPARE(spia.TestoEsatti, QStringLiteral("0"));
    QCOMPARE(spia.Immagine, Percorso(QStringLiteral("sino/s7.jpg")));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    // As designed on entry: the sad face on top.
    QVERIFY(f->ComandoIconaNo->isVisible());
    QVERIFY(f->ComandoIconaSi->isVisible());
}

void TestForm1::Risposte_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<bool>("si");
    QTest::addColumn<bool>("giusta");

    QTest::newRow("parti uguali, sì") << 1 << true << true;
    QTest::newRow("parti uguali, no") << 1 << false << false;
    QTest::newRow("parti disuguali, no") << 0 << false << true;
    QTest::newRow("parti disuguali, sì") << 0 << true << false;
}

void TestForm1::Risposte()
{
    QFETCH(int, gruppo);
    QFETCH(bool, si);
    QFETCH(bool, giusta);

    Form1 *f = Apri(3, gruppo, 7);
    QVERIFY(f);
    const QString prima = Percorso(gruppo ? QStringLiteral("sino/s7.jpg") : QStringLiteral("sino/n7.jpg"));
    QCOMPARE(f->Image1->Percorso(), prima);
    QCOMPARE(f->Domanda().PartiUguali, gruppo == 1);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(3));

    Pulsante *giustoPulsante = gruppo ? f->Command1 : f->Command2;
    Pulsante *sbagliatoPulsante = gruppo ? f->Command2 : f->Command1;
    Pulsante *cliccato = si ? f->Command1 : f->Command2;

    if (giusta) {
        m_banco->caso.AccodaEstrai(4, 1, 2); // the success sound
        AccodaDomanda(9, 1 - gruppo, 35);    // the next question
        QTest::mouseClick(cliccato, Qt::LeftButton);
        QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(m_banco->riproduttore.Suonati.last(),
                 QDir(m_cartella.path()).filePath(QStringLiteral("suoni/si2.wav")));
        QVERIFY(f->ComandoIconaSi->isVisible());
        QVERIFY(!f->ComandoIconaNo->isVisible());
        QCOMPARE(f->Image1->Percorso(),
                 Percorso(gruppo ? QStringLiteral("sino/n35.jpg") : QStringLiteral("sino/s35.jpg")));
        QCOMPARE(f->Domanda().PartiUguali, gruppo == 0);
        QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(9));
        QVERIFY(m_banco->caso.CopioneFinito());
        return;
    }

    const int estrazioni = m_banco->caso.Estrazioni;
    QTest::mouseClick(cliccato, Qt::LeftButton);
    QCOMPARE(cliccato, sbagliatoPulsante);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->riproduttore.Suonati,
             QStringList{QDir(m_cartella.path()).filePath(QStringLiteral("suoni/no.wav"))});
    QVERIFY(!f->ComandoIconaSi->isVisible());
    QVERIFY(f->ComandoIconaNo->isVisible());
    // The same question stays, and nothing was drawn for it.
    QCOMPARE(m_banco->caso.Estrazioni, estrazioni);
    QCOMPARE(f->Image1->Percorso(), prima);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(3));

    // The right button now is counted right.
    m_banco->caso.AccodaEstrai(4, 1, 1);
    AccodaDomanda(5, 1, 1);
    QTest::mouseClick(giustoPulsante, Qt::LeftButton);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("sino/s1.jpg")));
}

void TestForm1::DueErroriDiFila()
{
    Form1 *f = Apri(4, 0, 7);
    QVERIFY(f);
    const int estrazioni = m_banco->caso.Estrazioni;
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(m_banco->punteggio.ContaErrati(), 2);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->riproduttore.Suonati.size(), 2);
    QCOMPARE(m_banco->caso.Estrazioni, estrazioni);
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("sino/n7.jpg")));
    QVERIFY(!f->Domanda().PartiUguali);
}

void TestForm1::FileChiesti_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("file");

    QTest::newRow("s1") << 1 << 1 << "sino/s1.jpg";
    QTest::newRow("s7, senza zero davanti") << 1 << 7 << "sino/s7.jpg";
    QTest::newRow("s35") << 1 << 35 << "sino/s35.jpg";
    QTest::newRow("n1") << 0 << 1 << "sino/n1.jpg";
    QTest::newRow("n7, senza zero davanti") << 0 << 7 << "sino/n7.jpg";
    QTest::newRow("n35") << 0 << 35 << "sino/n35.jpg";
}

void TestForm1::FileChiesti()
{
    QFETCH(int, gruppo);
    QFETCH(int, numero);
    QFETCH(QString, file);

    Form1 *f = Apri(1, gruppo, numero);
    QVERIFY(f);
    QCOMPARE(f->Image1->Percorso(), Percorso(file));
    QCOMPARE(f->Domanda().NomeFile(), file);
    // Shown, and decoded at the box's own size: stretched, not kept 4:3.
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    QCOMPARE(f->Image1->Pixmap().size(), f->Image1->size() * f->Image1->devicePixelRatioF());
    QCOMPARE(f->Image1->size(), QSize(267, 267));
}

void TestForm1::ImmagineCheNonSiMostra_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("stato");
    QTest::addColumn<QString>("avviso");

    QTest::newRow("mancante") << 1 << 9 << int(RiquadroImmagine::Stato::Mancante) << "Immagine mancante\nsino/s9.jpg";
    QTest::newRow("non è un JPEG") << 0 << 2 << int(RiquadroImmagine::Stato::Illeggibile)
                                   << "Immagine illeggibile\nsino/n2.jpg";
}

void TestForm1::ImmagineCheNonSiMostra()
{
    QFETCH(int, gruppo);
    QFETCH(int, numero);
    QFETCH(int, stato);
    QFETCH(QString, avviso);

    QPointer<Form1> f = Apri(2, gruppo, numero);
    QVERIFY(f);
    QCOMPARE(int(f->Image1->StatoImmagine()), stato);
    QCOMPARE(f->Image1->Avviso(), avviso);
    QVERIFY(f->Image1->Pixmap().isNull());
    // The box draws its note: its centre is no longer the background colour.
    const QImage visto = f->Image1->grab().toImage();
    QVERIFY(visto.pixelColor(2, 2) != PaletteSfondi(2));
    QCOMPARE(Banco::SchermiVisibili(), QList<QWidget *>{f.data()});

    // The question can still be answered, and the next picture shows.
    m_banco->caso.AccodaEstrai(4, 1, 1);
    AccodaDomanda(2, 1, 7);
    QTest::mouseClick(gruppo ? f->Command1 : f->Command2, Qt::LeftButton);
    QVERIFY(f);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    QVERIFY(f->Image1->Avviso().isEmpty());
}

QTEST_MAIN(TestForm1)
#include "TestForm1.moc"
