#include "Banco.h"
#include "Copioni.h"
#include "Inchiostro.h"

#include "app/FormMenu.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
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
}

// The exercise window: the frame as designed (the captions of the counts,
// the window's icon), and the shared flow as a child meets it: what the
// screen shows at the moment each sound is asked for and each draw is taken.
class TestFormEsercizio : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entrata();
    void risposte_data();
    void risposte();
    void etichetteASinistra_data();
    void etichetteASinistra();
    void iconaDellaFinestra();
    void esc_data();
    void esc();

private:
    Form5 *Apri();

    // The faces, the two captions, the answer box and the question.
    QString Foto() const
    {
        auto *f = qobject_cast<Form5 *>(m_banco->navigatore.SchermoAperto());
        if (!f)
            return QStringLiteral("fuori");
        const QString faccia = Banco::FacciaRide(f)     ? QStringLiteral("ride")
                               : Banco::FacciaTriste(f) ? QStringLiteral("triste")
                                                        : QStringLiteral("?");
        return QStringLiteral("%1 «%2» «%3» | «%4» «%5»")
            .arg(faccia, f->EtichettaEsatti->text(), f->EtichettaErrati->text(), f->Text1->text(), f->Label3->text());
    }

    Registro m_registro;
    std::unique_ptr<Banco> m_banco;
};

void TestFormEsercizio::init()
{
    m_registro = Registro();
    m_registro.Foto = [this] { return Foto(); };
    m_banco = std::make_unique<Banco>(QStringLiteral("/prog"));
    // The bench's scripted source and recording player, telling the log of
    // each draw, seeding and sound.
    m_banco->caso.Osservatore = [this](const QString &cosa) { m_registro.Nota(cosa); };
    m_banco->riproduttore.Osservatore = [this](const QString &percorso) {
        m_registro.Nota(QStringLiteral("suono ") + QFileInfo(percorso).fileName());
    };
}

void TestFormEsercizio::cleanup()
{
    Banco::ChiudiTutto();
    QVERIFY(m_banco->Modali.isEmpty());
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    m_banco.reset();
}

Form5 *TestFormEsercizio::Apri()
{
    Copioni::Form5(m_banco->caso, 3, 5, 8); // 3/5 di 40
    return m_banco->Apri<Form5>(5);
}

void TestFormEsercizio::entrata()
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

void TestFormEsercizio::risposte_data()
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

void TestFormEsercizio::risposte()
{
    QFETCH(QStringList, risposte);
    QFETCH(QStringList, atteso);
    Form5 *f = Apri();
    QVERIFY(f);
    for (const QString &r : risposte) {
        m_registro.righe.clear();
        if (r == QLatin1String("24")) {
            m_banco->caso.AccodaEstrai(4, 1, 2);    // the success sound
            Copioni::Form5(m_banco->caso, 2, 3, 4); // 2/3 di 12
        }
        Banco::Scrivi(f->Text1, r);
    }
    QCOMPARE(m_registro.righe, atteso);
    QVERIFY(m_banco->caso.CopioneFinito());
    if (risposte.last() == QLatin1String("24"))
        QCOMPARE(f->Label3->text(), QStringLiteral("2/3 di 12 = "));
    else
        QCOMPARE(f->EtichettaErrati->text(), QLatin1Char(' ') + QString::number(risposte.size()));
}

void TestFormEsercizio::etichetteASinistra_data()
{
    QTest::addColumn<QString>("etichetta");
    QTest::newRow("Esatti") << "Label1";
    QTest::newRow("Esatti's count") << "EtichettaEsatti";
    QTest::newRow("Errati") << "Label2";
    QTest::newRow("Errati's count") << "EtichettaErrati";
}

// The four captions start at the left of their places, as designed: a
// count's "0" stands where its digits then begin, and after an answer they
// stand one blank's width further right, its first digit where it was.
void TestFormEsercizio::etichetteASinistra()
{
    QFETCH(QString, etichetta);
    Form5 *f = Apri();
    QVERIFY(f);
    auto *l = f->findChild<QLabel *>(etichetta);
    QVERIFY(l);
    const QColor inchiostro(0, 200, 0);
    const QList<QRect> prima = Inchiostro::RigheDi(l, inchiostro);
    QCOMPARE(prima.size(), 1);
    QVERIFY2(prima.first().left() <= 2,
             qPrintable(QStringLiteral("starts at %1 of %2").arg(prima.first().left()).arg(l->width())));
    if (!etichetta.startsWith(QLatin1String("Etichetta")))
        return;

    if (l == f->EtichettaEsatti) {
        m_banco->caso.AccodaEstrai(4, 1, 1);
        Copioni::Form5(m_banco->caso, 2, 3, 4);
        Banco::Scrivi(f->Text1, QStringLiteral("24"));
    } else {
        Banco::Scrivi(f->Text1, QStringLiteral("25"));
    }
    QCOMPARE(l->text(), QStringLiteral(" 1"));
    const QList<QRect> dopo = Inchiostro::RigheDi(l, inchiostro);
    QCOMPARE(dopo.size(), 1);
    const int blank = l->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    QVERIFY2(qAbs(dopo.first().left() - prima.first().left() - blank) <= 2,
             qPrintable(QStringLiteral("from %1 to %2, a blank is %3")
                            .arg(prima.first().left())
                            .arg(dopo.first().left())
                            .arg(blank)));
}

// The window's icon is the smiling face: neither the laughing one of a
// right answer nor the sad one.
void TestFormEsercizio::iconaDellaFinestra()
{
    Form5 *f = Apri();
    QVERIFY(f);
    const auto immagine = [](const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage icona = immagine(f->windowIcon().pixmap(QSize(32, 32)));
    QCOMPARE(icona.size(), QSize(32, 32));
    QCOMPARE(icona, QImage(QStringLiteral(":/immagini/faccia_sorride.xpm")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(icona != immagine(f->ComandoIconaSi->pixmap()));
    QVERIFY(icona != immagine(f->ComandoIconaNo->pixmap()));
}

void TestFormEsercizio::esc_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("si");
    for (int n : {3, 4, 5})
        for (bool si : {false, true})
            QTest::addRow("Form%d, %s", n, si ? "Sì" : "No") << n << si;
}

void TestFormEsercizio::esc()
{
    // Escape, wherever the focus is on an exercise, asks what "Esci" asks;
    // on the menu bar it only gives the keyboard back.
    QFETCH(int, numero);
    QFETCH(bool, si);
    if (numero == 3)
        Copioni::Form3(m_banco->caso, 3, 4);
    else if (numero == 4)
        Copioni::Form4(m_banco->caso, 3, 4);
    else
        Copioni::Form5(m_banco->caso, 3, 5, 8);
    FormEsercizio *f = m_banco->ApriEsercizio(numero);
    QVERIFY(f && QTest::qWaitForWindowActive(f));
    QTest::keyClick(f, Qt::Key_F10);
    QVERIFY(QTest::qWaitFor([f] { return f->menuBar()->hasFocus(); }));
    QTest::keyClick(f->menuBar(), Qt::Key_Escape);
    QVERIFY(m_banco->dialoghi.Domande.isEmpty());
    QWidget *fuoco = QApplication::focusWidget();
    QVERIFY(fuoco && fuoco != f->menuBar() && fuoco->window() == f);

    m_banco->dialoghi.Rispondi(si);
    QTest::keyClick(fuoco, Qt::Key_Escape);
    QCOMPARE(m_banco->dialoghi.Domande, QStringList{QStringLiteral("Vuoi tornare al menù?")});
    if (si) {
        QVERIFY(qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto()));
    } else {
        QCOMPARE(m_banco->navigatore.SchermoAperto(), f);
        QCOMPARE(QApplication::focusWidget(), fuoco);
    }
}

QTEST_MAIN(TestFormEsercizio)
#include "TestFormEsercizio.moc"
