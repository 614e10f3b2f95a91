/*
 * Checks exercise 3, where a fraction is written in words and the child types its numerator, then
 * its denominator. Each test gets a new bench, queues the draws it expects and opens the screen
 * through the menu; the order is menu background, question background, denominator, numerator. A
 * right denominator draws a success sound before the next question, so that value is queued ahead
 * of it. Besides answers and scores, the tests check the layout and render the caption to see how
 * long names fit.
 */
#include "Banco.h"

#include "app/Programma.h"
#include "core/PaletteSfondi.h"
#include "exercises/form3/EtichettaNome.h"
#include "exercises/form3/Form3.h"
#include "frame/CasellaRisposta.h"
#include "frame/Linea.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {
// Scripts the next question: its background, then n/d.
void Prossima(FonteCopione &caso, int n, int d, int sfondo = 9)
{
    // The numerator's range is 1 to d, so the program must draw the denominator first, and the
    // queue follows that order although the parameters read n, d. For 3/4 the values go in as
    // background, 4, 3.
    caso.AccodaEstrai(18, 1, sfondo);
    caso.AccodaEstrai(20, 1, d);
    caso.AccodaEstrai(d, 1, n);
}

QColor Sfondo(FormEsercizio *f) { return f->centralWidget()->palette().color(QPalette::Window); }

// The columns of a rendered label that hold dark (text) pixels, inside its border.
QVector<bool> ColonneScure(QWidget *w, const QRect &dentro)
{
    const QImage img = w->grab().toImage();
    // Indexed from the left edge of "dentro", not of the widget, so entry 0 is the first column
    // inside the border.
    QVector<bool> scure(dentro.width(), false);
    for (int x = dentro.left(); x <= dentro.right(); ++x)
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                // One dark pixel is enough to mark a column, so the rest of it is skipped. Grey
                // 128 separates the dark text from the label's white ground.
                scure[x - dentro.left()] = true;
                break;
            }
    return scure;
}
}

class TestForm3 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entrata();
    void disegno();
    void domande_data();
    void domande();
    void numeratore_data();
    void numeratore();
    void denominatoreSbagliatoPoiGiusto();
    void casellaVuota_data();
    void casellaVuota();
    void nomiLunghi_data();
    void nomiLunghi();

private:
    // Queues the menu's draw before the question's three, and gives null if the screen that opened
    // is not a Form3. With no arguments the question is 3/4 on background 9.
    Form3 *Apri(int n = 3, int d = 4, int sfondo = 9)
    {
        m_banco->caso.AccodaEstrai(14, 1, 1); // the menu's background
        Prossima(m_banco->caso, n, d, sfondo);
        return qobject_cast<Form3 *>(m_banco->ApriEsercizio(3));
    }
    std::unique_ptr<Banco> m_banco;
};

void TestForm3::initTestCase()
{
    // The fonts the program itself runs with.
    Programma::PreparaApplicazione();
}

// The path is the root of the expected sound files, such as "/prog/suoni/no.wav", so the two have
// to change together. A new bench also means a new score and an empty queue of draws.
void TestForm3::init() { m_banco = std::make_unique<Banco>(QStringLiteral("/prog")); }

void TestForm3::cleanup()
{
    // Fails a test that left an unexpected dialog or a modal window behind, whichever row it was
    // running.
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

void TestForm3::entrata()
{
    // Added before opening, so the zeros below show that entering clears the score and not merely
    // that it started empty.
    m_banco->punteggio.AggiungiErrato(); // left over from an earlier screen
    Form3 *f = Apri(3, 4, 12);
    QVERIFY(f);
    QCOMPARE(f->ModoEntrata(), FormEsercizio::Entrata::AllAttivazione);
    QCOMPARE(f->Label3->text(), QStringLiteral("tre   quarti"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), std::int16_t(0));
    QVERIFY(Banco::FacciaTriste(f));
    QCOMPARE(Sfondo(f), PaletteSfondi(12));
    QVERIFY(f->Text1->isEnabled());
    QVERIFY(!f->Text2->isEnabled());
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(f->Text2->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    // The menu's draw, then background, denominator, numerator: nothing more.
    QVERIFY(m_banco->caso.CopioneFinito());
    // One draw for the menu plus three for the question. A question drawn twice on entry would
    // give 7.
    QCOMPARE(m_banco->caso.Estrazioni, 4);
    QCOMPARE(m_banco->caso.Semine, 0);
}

void TestForm3::disegno()
{
    Form3 *f = Apri();
    QVERIFY(f);
    const struct
    {
        QWidget *w;
        QRect dove;
    } posti[] = {
        {f->Label3, QRect(16, 32, 425, 57)},
        {f->Text1, QRect(168, 128, 65, 49)},
        {f->Text2, QRect(168, 208, 65, 49)},
        // From 2040 to 3840 twips at 2880, five pixels thick.
        {f->Line1, QRect(136, 190, 121, 5)},
    };
    for (const auto &p : posti)
        QCOMPARE(p.w->geometry(), p.dove);
    // The bar lies between the two boxes.
    QVERIFY(f->Line1->geometry().top() > f->Text1->geometry().bottom());
    QVERIFY(f->Line1->geometry().bottom() < f->Text2->geometry().top());

    // The design font is read here rather than font(), which may be smaller when a long name has
    // to be shrunk.
    QCOMPARE(f->Label3->CarattereDisegno().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f->Label3->CarattereDisegno().pointSizeF(), 24.0);
    QVERIFY(f->Label3->CarattereDisegno().bold());
    QCOMPARE(f->Label3->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(f->Label3->autoFillBackground());
    QCOMPARE(f->Label3->frameShape(), QFrame::Box);
    QCOMPARE(f->Label3->frameShadow(), QFrame::Plain);
    QCOMPARE(f->Label3->lineWidth(), 1);
    QCOMPARE(f->Label3->alignment(), Qt::AlignCenter);
    QVERIFY(!f->Label3->wordWrap());
    for (CasellaRisposta *c : {f->Text1, f->Text2}) {
        QCOMPARE(c->font().pointSizeF(), 24.0);
        QVERIFY(c->font().bold());
        // Masked, because the alignment may carry vertical flags as well.
        QCOMPARE(c->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(c->focusPolicy(), Qt::StrongFocus);
    }
    // The window's background does not reach the boxes.
    QCOMPARE(f->Text1->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(f->Text1->nextInFocusChain(), f->Text2);
    // findChildren also descends into nested widgets, so nothing inside the window but the two
    // boxes can take the focus from the child.
    for (QWidget *w : f->centralWidget()->findChildren<QWidget *>())
        if (w != f->Text1 && w != f->Text2)
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
}

void TestForm3::domande_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("nome");
    // The second word is singular when the numerator is 1 and plural otherwise, even for a whole:
    // "uno   primo" but "cinque   quinti".
    QTest::newRow("1/1") << 1 << 1 << "uno   primo";
    QTest::newRow("1/4 with uno, never un") << 1 << 4 << "uno   quarto";
    QTest::newRow("5/5") << 5 << 5 << "cinque   quinti";
    QTest::newRow("11/12") << 11 << 12 << "undici   dodicesimi";
    QTest::newRow("20/20") << 20 << 20 << "venti   ventesimi";
}

void TestForm3::domande()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, nome);
    Form3 *f = Apri(n, d);
    QVERIFY(f);
    QCOMPARE(f->Label3->text(), nome);
    // QCOMPARE wants both sides of the same type, hence the casts to the 16-bit type of the
    // fields.
    QCOMPARE(f->Domanda().Numeratore, std::int16_t(n));
    QCOMPARE(f->Domanda().Denominatore, std::int16_t(d));
    Banco::Scrivi(f->Text1, QString::number(n));
    QVERIFY(!f->Text1->isEnabled());
    m_banco->caso.AccodaEstrai(4, 1, 1);
    // 2/3 is not among the rows, so its caption can only come from the new question.
    Prossima(m_banco->caso, 2, 3);
    Banco::Scrivi(f->Text2, QString::number(d));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(f->Label3->text(), QStringLiteral("due   terzi"));
}

void TestForm3::numeratore_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("giusto");
    // The question is 3/4.
    QTest::newRow("3") << "3" << true;
    QTest::newRow("3.0") << "3.0" << true;
    QTest::newRow("blanks around") << " 3 " << true;
    // Reading stops at the slash, so typing the whole fraction in the first box is accepted as its
    // numerator.
    QTest::newRow("3/4 reads as 3") << "3/4" << true;
    QTest::newRow("4, the denominator") << "4" << false;
    // Not rounded up to 3, which would make it right.
    QTest::newRow("2.5") << "2.5" << false;
    QTest::newRow("tre") << "tre" << false;
}

void TestForm3::numeratore()
{
    QFETCH(QString, testo);
    QFETCH(bool, giusto);
    Form3 *f = Apri();
    QVERIFY(f);
    Banco::Scrivi(f->Text1, testo);
    // Either way no count, caption, face or sound moves on the numerator alone...
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QVERIFY(Banco::FacciaTriste(f));
    QCOMPARE(f->Text1->text(), testo);
    QCOMPARE(f->Text2->text(), QString());
    QCOMPARE(f->Label3->text(), QStringLiteral("tre   quarti"));
    if (giusto) {
        // ...the right one opens the denominator box and gives it the focus.
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
        QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
        QVERIFY(!f->Text1->isEnabled());
        QVERIFY(f->Text2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->Text2);
    } else {
        // ...a wrong one counts, and the child corrects it in the same box.
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
        QCOMPARE(m_banco->riproduttore.Suonati, QStringList{"/prog/suoni/no.wav"});
        QVERIFY(f->Text1->isEnabled());
        QVERIFY(!f->Text2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->Text1);
    }
}

void TestForm3::denominatoreSbagliatoPoiGiusto()
{
    Form3 *f = Apri(3, 4);
    QVERIFY(f);
    Banco::Scrivi(f->Text1, QStringLiteral("3"));
    Banco::Scrivi(f->Text2, QStringLiteral("5"));
    // 3 is the right numerator but not the denominator: the second box is compared with 4 alone.
    Banco::Scrivi(f->Text2, QStringLiteral("3"));
    // Two wrong denominators: the numerator stays accepted, dimmed.
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QVERIFY(Banco::FacciaTriste(f));
    QVERIFY(!f->Text1->isEnabled());
    QCOMPARE(f->Text1->text(), QStringLiteral("3"));
    QVERIFY(f->Text2->isEnabled());
    QCOMPARE(f->Text2->text(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), f->Text2);
    // The answer still waits for the denominator after two errors, so the child does not have to
    // type the 3 again.
    QCOMPARE(f->Domanda().Risposta().StatoRisposta(), RispostaFrazione::Stato::AttesaDenominatore);

    // The value 2 selects si2.wav. Queued after the question's draws, it would not be the next
    // value when the sound is drawn.
    m_banco->caso.AccodaEstrai(4, 1, 2); // the success sound, before the next draws
    Prossima(m_banco->caso, 1, 2, 18);
    Banco::Scrivi(f->Text2, QStringLiteral("4"));
    QVERIFY(Banco::FacciaRide(f));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QCOMPARE(m_banco->riproduttore.Suonati.last(), QStringLiteral("/prog/suoni/si2.wav"));
    QCOMPARE(f->Label3->text(), QStringLiteral("uno   mezzo"));
    QCOMPARE(Sfondo(f), PaletteSfondi(18));
    QVERIFY(m_banco->caso.CopioneFinito());
    // The new question asks its numerator in empty boxes.
    QVERIFY(f->Text1->isEnabled());
    QVERIFY(!f->Text2->isEnabled());
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(f->Text2->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f->Text1);
}

void TestForm3::casellaVuota_data()
{
    QTest::addColumn<bool>("denominatore");
    QTest::newRow("numerator box") << false;
    QTest::newRow("denominator box") << true;
}

void TestForm3::casellaVuota()
{
    QFETCH(bool, denominatore);
    // 1/1: an empty box reads 0, which is never an answer.
    Form3 *f = Apri(1, 1);
    QVERIFY(f);
    // The denominator box is disabled until the numerator is accepted, so this row needs a right 1
    // first. That adds no error, and both rows therefore end with a count of 1.
    if (denominatore)
        Banco::Scrivi(f->Text1, QStringLiteral("1"));
    CasellaRisposta *casella = denominatore ? f->Text2 : f->Text1;
    // Enter is pressed without typing, so the box is read while still empty.
    Banco::Invio(casella);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QVERIFY(casella->isEnabled());
    QCOMPARE(QApplication::focusWidget(), casella);
    QCOMPARE(f->Label3->text(), QStringLiteral("uno   primo"));
}

void TestForm3::nomiLunghi_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("nome");
    // The three longest names, 29 characters each, then shorter ones.
    QTest::newRow("17/17") << 17 << 17 << "diciassette   diciassettesimi";
    QTest::newRow("14/17") << 14 << 17 << "quattordici   diciassettesimi";
    QTest::newRow("14/14") << 14 << 14 << "quattordici   quattordicesimi";
    QTest::newRow("17/20") << 17 << 20 << "diciassette   ventesimi";
    QTest::newRow("1/1") << 1 << 1 << "uno   primo";
}

void TestForm3::nomiLunghi()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, nome);
    Form3 *f = Apri(n, d);
    QVERIFY(f);
    EtichettaNome *l = f->Label3;
    QCOMPARE(l->text(), nome);

    const QFont disegno = l->CarattereDisegno();
    const int utile = l->LarghezzaUtile();
    // A zero or negative width would make the fitting checks below meaningless, so it is ruled out
    // first.
    QVERIFY(utile > 0);
    QVERIFY(utile <= l->contentsRect().width());
    const QFontMetricsF fm(l->font());
    QVERIFY2(fm.horizontalAdvance(nome) <= utile, qPrintable(QString::number(fm.horizontalAdvance(nome))));
    QVERIFY(l->font().pointSizeF() <= 24.0);
    QVERIFY(l->font().bold());
    QCOMPARE(l->font().family(), disegno.family());
    // Whether a name fits at 24 points depends on the font's widths, so the test measures instead
    // of listing which rows shrink. A name that fits must keep the full size.
    if (QFontMetricsF(disegno).horizontalAdvance(nome) <= utile) {
        QCOMPARE(l->font().pointSizeF(), 24.0);
    } else {
        // Shrunk, but no further than needed: a quarter point more would not fit.
        QFont piu = l->font();
        piu.setPointSizeF(piu.pointSizeF() + 0.25);
        // If the label settled on 20 points, the name at 20.25 would have to be too wide. This
        // catches a label that shrinks more than it must, and the next check sets 12 points as the
        // floor.
        QVERIFY(QFontMetricsF(piu).horizontalAdvance(nome) > utile);
        QVERIFY(l->font().pointSizeF() >= 12.0);
    }

    // What is drawn: one line, centred, clear of the border on both sides...
    const QRect dentro = l->contentsRect();
    const QVector<bool> scure = ColonneScure(l, dentro);
    const int prima = int(scure.indexOf(true));
    const int ultima = int(scure.lastIndexOf(true));
    // indexOf gives -1 when nothing dark was drawn, so this also stops an empty label before the
    // loop uses the value as an index.
    QVERIFY(prima > 0);
    QVERIFY(ultima < dentro.width() - 1);
    // Compares the blank columns on the two sides: in an area 100 wide with text from 10 to 87
    // they are 10 and 12, and the difference of 2 is within the 3 allowed.
    QVERIFY(qAbs(prima - (dentro.width() - 1 - ultima)) <= 3);
    // ...and the three blanks between the words drawn as three blanks.
    int vuoto = 0, piuLungo = 0;
    for (int x = prima; x <= ultima; ++x) {
        // A dark column restarts the count, so blank, blank, dark, blank gives 1, 2, 0, 1 and a
        // longest run of 2. The gap between the words is wider than those between letters, so it
        // is the one found.
        vuoto = scure[x] ? 0 : vuoto + 1;
        piuLungo = qMax(piuLungo, vuoto);
    }
    const QFontMetrics metriche(l->font());
    QVERIFY2(piuLungo >= metriche.horizontalAdvance(QStringLiteral("   ")) - 2,
             qPrintable(QStringLiteral("gap %1").arg(piuLungo)));
    // If a blank is 8 pixels wide, the gap must be at least 22 and more than 17. Blanks collapsed
    // to one or two would fail.
    QVERIFY(piuLungo > metriche.horizontalAdvance(QStringLiteral("  ")) + 1);
}

QTEST_MAIN(TestForm3)
#include "TestForm3.moc"
