#include "Banco.h"
#include "Inchiostro.h"

#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "frame/CasellaRisposta.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QLabel>
#include <QTest>

// The places and sizes of the controls of the first two exercise screens,
// in pixels from the twips they were designed in (15 twips to a pixel),
// measured from the top left of the area under the menu bar; and the
// question of "scopri se l'unità è divisa in parti uguali" as it is drawn.
class TestDisposizione : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void posti_data();
    void posti();
    void caselleCentrate_data();
    void caselleCentrate();
    void domandaDelForm1();

private:
    std::unique_ptr<Banco> m_banco;
};

void TestDisposizione::init()
{
    m_banco = std::make_unique<Banco>();
    m_banco->caso.AccodaEstrai(14, 1, 1); // the menu's background
}

void TestDisposizione::cleanup()
{
    m_banco.reset();
    Banco::ChiudiTutto();
}

void TestDisposizione::posti_data()
{
    QTest::addColumn<int>("schermo");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QRect>("twips"); // left, top, width, height as designed

    for (int s : {1, 2}) {
        const auto riga = [s](const char *controllo, int sinistra, int alto, int larghezza, int altezza) {
            QTest::addRow("Form%d %s", s, controllo)
                << s << QString::fromLatin1(controllo) << QRect(sinistra, alto, larghezza, altezza);
        };
        riga("ComandoIconaNo", 7200, 360, 975, 855);
        riga("ComandoIconaSi", 7200, 360, 975, 855);
        riga("Label1", 6825, 1440, 735, 375);
        riga("EtichettaEsatti", 7665, 1320, 975, 615);
        riga("Label2", 6810, 1935, 735, 495);
        riga("EtichettaErrati", 7650, 1815, 855, 615);
        if (s == 1) {
            riga("Label3", 120, 960, 2055, 1575);
            riga("Image1", 2280, 240, 4005, 4005);
            riga("Command1", 1320, 4440, 1815, 1335);
            riga("Command2", 4800, 4440, 1815, 1335);
        } else {
            riga("Image1", 240, 120, 4005, 4005);
            riga("Text1", 5160, 1320, 975, 735);
            riga("Text2", 5160, 2520, 975, 735);
            // The bar from 4680 to 6480 at 2280, five pixels thick about it.
            riga("Line1", 4680, 2280 - 2 * 15, 1800 + 15, 5 * 15);
        }
    }
}

void TestDisposizione::posti()
{
    QFETCH(int, schermo);
    QFETCH(QString, controllo);
    QFETCH(QRect, twips);
    FormEsercizio *f = m_banco->ApriEsercizio(schermo);
    QVERIFY(f);
    auto *w = f->findChild<QWidget *>(controllo);
    QVERIFY2(w, qPrintable(controllo));
    QCOMPARE(w->parentWidget(), f->centralWidget());
    QCOMPARE(w->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    // Everything lies within the designed 9510 x 7785 twips.
    QVERIFY(QRect(0, 0, 9510 / 15, 7785 / 15).contains(w->geometry()));
}

void TestDisposizione::caselleCentrate_data()
{
    QTest::addColumn<QString>("casella");
    QTest::newRow("Text1") << "Text1";
    QTest::newRow("Text2") << "Text2";
}

// The boxes of the fraction centre what is typed in them.
void TestDisposizione::caselleCentrate()
{
    QFETCH(QString, casella);
    FormEsercizio *f = m_banco->ApriEsercizio(2);
    QVERIFY(f);
    auto *c = f->findChild<CasellaRisposta *>(casella);
    QVERIFY(c);
    QCOMPARE(c->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// The question stands to the left of the picture, broken into lines inside
// its box: the fixed text, drawn on more than one line, every line whole.
void TestDisposizione::domandaDelForm1()
{
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    QCOMPARE(f->Label3->text(), QString::fromUtf8("Questa unità è divisa in parti uguali?"));
    QVERIFY(f->Label3->geometry().right() < f->Image1->geometry().left());
    const QList<QRect> righe = Inchiostro::RigheDi(f->Label3, QColor(0, 200, 0));
    QVERIFY2(righe.size() >= 2, qPrintable(QStringLiteral("%1 lines").arg(righe.size())));
    const QRect dentro(0, 0, f->Label3->width(), f->Label3->height());
    for (const QRect &r : righe) {
        QVERIFY(dentro.contains(r));
        QVERIFY2(r.right() < f->Label3->width() - 1, "a line runs to the box's right edge: cut, not broken");
    }
    // Lines start at the left of the box, one under the other.
    QVERIFY(righe.first().left() <= 2);
    for (qsizetype i = 1; i < righe.size(); ++i)
        QVERIFY(righe[i].top() > righe[i - 1].bottom());
    // Both buttons below the picture, "sì" on the left.
    QVERIFY(f->Command1->geometry().top() > f->Image1->geometry().bottom());
    QVERIFY(f->Command1->geometry().right() < f->Command2->geometry().left());
    QCOMPARE(f->Command1->text(), QString::fromUtf8("sì"));
    QCOMPARE(f->Command2->text(), QStringLiteral("no"));
}

QTEST_MAIN(TestDisposizione)
#include "TestDisposizione.moc"
