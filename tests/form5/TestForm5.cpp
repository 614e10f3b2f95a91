/*
 * Drives the fraction-of-a-number exercise through its real window and checks what the child sees,
 * hears and has counted. A fresh Banco for each test function or data row supplies the scripted
 * draws, the score, the recorded sounds and the dialog answers. Draws have to be queued before the
 * action that consumes them, so the tests script a question first and then open the screen or
 * submit an answer. After that they compare labels, faces, focus and counters with values worked
 * out from the script.
 */
#include "Banco.h"

#include "app/FormMenu.h"
#include "core/PaletteSfondi.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

namespace {
// Scripts the next question: numerator/denominator of (multiplier x denominator).
void Prossima(FonteCopione &caso, int n, int d, int m)
{
    // The denominator goes first because its value is an argument of the numerator's draw. With
    // n=3, d=5, m=8 the label reads "3/5 di 40 = ", since 8 x 5 = 40, and the expected answer is 8
    // x 3 = 24.
    caso.AccodaEstrai(9, 2, d);
    caso.AccodaEstrai(d, 1, n);
    caso.AccodaEstrai(10, 1, m);
}
}

class TestForm5 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entrata();
    void disegno();
    void risposte_data();
    void risposte();
    void dueErroriDiSeguito();
    void azzeraConteggio();
    void ritornoAlMenu();
    void informazioni();
    void soloIlRilascioVerifica();
    void entraUnaVoltaSola();

private:
    // Opens the exercise on a known question, by default 3/5 di 40. The result is null if the
    // screen that opens is not a Form5, so callers verify it before using it.
    Form5 *Apri(int n = 3, int d = 5, int m = 8)
    {
        m_banco->caso.AccodaEstrai(14, 1, 1); // the menu's background
        Prossima(m_banco->caso, n, d, m);
        return qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    }
    // Rebuilt by init() for each test function and each row of risposte_data(), so counts, sounds
    // and queued draws don't carry over.
    std::unique_ptr<Banco> m_banco;
};

void TestForm5::init() { m_banco = std::make_unique<Banco>(QStringLiteral("/prog")); }

void TestForm5::cleanup()
{
    // These checks read the bench, so they come before the reset that destroys it.
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

void TestForm5::entrata()
{
    // Puts the shared score at one before the screen opens; the zeros below then prove that
    // entering clears it, not merely that it started empty.
    m_banco->punteggio.AggiungiEsatto(); // left over from an earlier screen
    Form5 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->punteggio.ContaEsatti(), std::int16_t(0));
    QVERIFY(Banco::FacciaTriste(f));
    QVERIFY(f->ComandoIconaSi->isVisible());
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(m_banco->caso.Semine, 1);
    // The four draws queued by Apri() are used up by the time the question shows.
    QVERIFY(m_banco->caso.CopioneFinito());
    QCOMPARE(Banco::SchermiVisibili(), QList<QWidget *>{f});
}

void TestForm5::disegno()
{
    Form5 *f = Apri();
    QVERIFY(f);
    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!f->windowIcon().isNull());
    const QList<QAction *> voci = f->menuBar()->actions();
    QCOMPARE(voci.size(), 3);
    // The trailing blanks are part of the menu text and are compared exactly.
    QCOMPARE(voci[0]->text(), QStringLiteral("Azzera conteggio        "));
    QCOMPARE(voci[1]->text(), QStringLiteral("Informazioni          "));
    QCOMPARE(voci[2]->text(), QStringLiteral("Esci"));
    for (QAction *a : voci)
        QVERIFY(!a->menu());

    // Both faces have the same rectangle, so which one is visible tells the outcome. Positions are
    // relative to each widget's parent.
    const struct
    {
        QWidget *w;
        QRect dove;
    } posti[] = {
        {f->ComandoIconaNo, QRect(480, 24, 65, 57)}, {f->ComandoIconaSi, QRect(480, 24, 65, 57)},
        {f->Label1, QRect(455, 96, 49, 25)},         {f->EtichettaEsatti, QRect(511, 88, 65, 41)},
        {f->Label2, QRect(454, 129, 49, 33)},        {f->EtichettaErrati, QRect(510, 121, 57, 41)},
        {f->Label3, QRect(24, 160, 281, 65)},        {f->Text1, QRect(312, 160, 81, 65)},
    };
    for (const auto &p : posti)
        QCOMPARE(p.w->geometry(), p.dove);
    QCOMPARE(f->Label1->text(), QStringLiteral("Esatti"));
    QCOMPARE(f->Label2->text(), QStringLiteral("Errati"));
    QCOMPARE(f->EtichettaEsatti->font().pointSizeF(), 18.0);
    QCOMPARE(f->Label3->font().pointSizeF(), 24.0);
    QVERIFY(f->Label3->font().bold());
    QCOMPARE(f->Label3->palette().color(QPalette::Window), QColor(Qt::white));
    // Without this flag Qt would not paint the label's own white background, whatever its palette
    // says.
    QVERIFY(f->Label3->autoFillBackground());
    // The mask drops the vertical flags, so only horizontal centring is tested.
    QCOMPARE(f->Text1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The answer box is the only control that takes the focus.
    QCOMPARE(f->Text1->focusPolicy(), Qt::StrongFocus);
    for (QWidget *w : f->centralWidget()->findChildren<QWidget *>())
        if (w != f->Text1)
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
}

void TestForm5::risposte_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("giusta");
    // The question is 3/5 di 40: 24 is expected.
    QTest::newRow("24") << "24" << true;
    // The text is read as a number, not compared as a string. Blanks are skipped even between
    // digits, and reading stops at the first character that can't continue the number, so "24,5"
    // and "24 anni" both give 24.
    QTest::newRow("24.0") << "24.0" << true;
    QTest::newRow("blanks around") << " 24 " << true;
    QTest::newRow("24 anni") << "24 anni" << true;
    QTest::newRow("24,5 reads as 24") << "24,5" << true;
    QTest::newRow("2 4 reads as 24") << "2 4" << true;
    QTest::newRow("25") << "25" << false;
    // No rounding towards the expected value: 23.9 stays wrong.
    QTest::newRow("23.9") << "23.9" << false;
    // An empty box still counts as a wrong answer, as does text with no digits; neither is
    // ignored.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("ventiquattro") << "ventiquattro" << false;
}

void TestForm5::risposte()
{
    QFETCH(QString, testo);
    QFETCH(bool, giusta);
    Form5 *f = Apri();
    QVERIFY(f);
    if (giusta) {
        // Only a right answer draws a sound and a new question. The sound's draw is queued first,
        // and its value 3 selects si3.wav; a wrong answer plays no.wav without a scripted draw.
        m_banco->caso.AccodaEstrai(4, 1, 3); // the success sound
        Prossima(m_banco->caso, 1, 2, 3);
    }
    Banco::Scrivi(f->Text1, testo);
    if (giusta) {
        QVERIFY(Banco::FacciaRide(f));
        // A count that has been raised is shown with a leading blank, while an untouched or reset
        // one is a plain "0".
        QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(m_banco->riproduttore.Suonati, QStringList{"/prog/suoni/si3.wav"});
        QCOMPARE(f->Label3->text(), QStringLiteral("1/2 di 6 = "));
        QCOMPARE(f->Text1->text(), QString());
        QCOMPARE(m_banco->caso.Semine, 2);
    } else {
        QVERIFY(Banco::FacciaTriste(f));
        QVERIFY(!f->ComandoIconaSi->isVisible());
        QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
        QCOMPARE(m_banco->riproduttore.Suonati, QStringList{"/prog/suoni/no.wav"});
        QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
        // After a wrong answer the text stays in the box and the question stands, so the child can
        // correct it. Semine stays at 1 because nothing new is drawn.
        QCOMPARE(f->Text1->text(), testo);
        QCOMPARE(m_banco->caso.Semine, 1);
    }
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 255));
}

void TestForm5::dueErroriDiSeguito()
{
    // Top of the scripted values: 10/10 of 10 x 10, so the right answer is 100.
    Form5 *f = Apri(10, 10, 10);
    QVERIFY(f);
    QCOMPARE(f->Label3->text(), QStringLiteral("10/10 di 100 = "));
    Banco::Scrivi(f->Text1, QStringLiteral("99"));
    // Submits the text left in the box without retyping it; the same mistake is counted and
    // sounded a second time.
    Banco::Invio(f->Text1);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), std::int16_t(2));
    QCOMPARE(f->Text1->text(), QStringLiteral("99"));
    QCOMPARE(f->Label3->text(), QStringLiteral("10/10 di 100 = "));
    QCOMPARE(m_banco->riproduttore.Suonati.size(), 2);
    // Then the right answer: the laughing face stays over the new question.
    m_banco->caso.AccodaEstrai(4, 1, 1);
    Prossima(m_banco->caso, 1, 2, 1);
    Banco::Scrivi(f->Text1, QStringLiteral("100"));
    QVERIFY(Banco::FacciaRide(f));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QCOMPARE(f->Label3->text(), QStringLiteral("1/2 di 2 = "));
}

void TestForm5::azzeraConteggio()
{
    Form5 *f = Apri();
    QVERIFY(f);
    m_banco->caso.AccodaEstrai(4, 1, 2);
    Prossima(m_banco->caso, 2, 3, 4);
    Banco::Scrivi(f->Text1, QStringLiteral("24"));
    // The question is now 2/3 di 12, whose answer is 8, so "1" is wrong and both counts stand at 1
    // before the reset.
    Banco::Scrivi(f->Text1, QStringLiteral("1"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    // Remembered so that the check after the reset can show it plays no sound.
    const qsizetype suoni = m_banco->riproduttore.Suonati.size();
    f->MenuAzzera->trigger();
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->punteggio.ContaEsatti(), std::int16_t(0));
    QCOMPARE(m_banco->punteggio.ContaErrati(), std::int16_t(0));
    QVERIFY(Banco::FacciaTriste(f)); // the reset leaves the faces alone
    QCOMPARE(f->Text1->text(), QStringLiteral("1"));
    QCOMPARE(f->Label3->text(), QStringLiteral("2/3 di 12 = "));
    QCOMPARE(m_banco->riproduttore.Suonati.size(), suoni);
    // Wrong again (8 is expected): counting restarts from zero and shows 1, not 2.
    Banco::Scrivi(f->Text1, QStringLiteral("2"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
}

void TestForm5::ritornoAlMenu()
{
    Form5 *f = Apri();
    QVERIFY(f);
    Banco::Scrivi(f->Text1, QStringLiteral("7"));
    // Typed after the wrong "7" still in the box, giving "78"; being unsubmitted, it must survive
    // a refused exit without adding an error.
    QTest::keyClicks(f->Text1, QStringLiteral("8"));

    // No: nothing changes.
    m_banco->dialoghi.Rispondi(false);
    f->mnuesci->trigger();
    QCOMPARE(m_banco->dialoghi.Domande, QStringList{QString::fromUtf8("Vuoi tornare al menù?")});
    QCOMPARE(m_banco->navigatore.SchermoAperto(), f);
    QCOMPARE(f->Text1->text(), QStringLiteral("78"));
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), std::int16_t(1));
    // Retried while events run, because focus may return only after the trigger has finished.
    QTRY_COMPARE(QApplication::focusWidget(), f->Text1);

    // Yes: the menu, and a fresh entry starts at "0" with the sad face.
    m_banco->dialoghi.Rispondi(true);
    // QPointer turns null when the form is destroyed, so the wait below can detect a deletion that
    // happens later in the event loop without touching a dead object.
    QPointer<Form5> vecchio(f);
    f->mnuesci->trigger();
    QVERIFY(qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto()));
    QTRY_VERIFY(!vecchio);
    QCOMPARE(Banco::SchermiVisibili().size(), 1);
    Form5 *nuovo = Apri(1, 2, 1);
    QVERIFY(nuovo);
    QCOMPARE(nuovo->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(nuovo->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), std::int16_t(0));
    QVERIFY(Banco::FacciaTriste(nuovo));
    QCOMPARE(nuovo->Text1->text(), QString());
}

void TestForm5::informazioni()
{
    Form5 *f = Apri();
    QVERIFY(f);
    QTest::keyClicks(f->Text1, QStringLiteral("5"));
    f->MenuInformazioni->trigger();
    QCOMPARE(m_banco->dialoghi.Informazioni.size(), 1);
    // Four pieces mean three CR LF breaks in the information text.
    QCOMPARE(m_banco->dialoghi.Informazioni[0].split(QStringLiteral("\r\n")).size(), 4);
    QCOMPARE(f->Text1->text(), QStringLiteral("5"));
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
}

void TestForm5::soloIlRilascioVerifica()
{
    Form5 *f = Apri();
    QVERIFY(f);
    QTest::keyClicks(f->Text1, QStringLiteral("24"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0")); // typing checks nothing
    // A press without its release, so the count must not move yet.
    QTest::keyPress(f->Text1, Qt::Key_Enter);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    // Held down: the auto-repeat neither checks nor types.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as auto-repeat. Each round sends a release and then a
        // press, the pair a held key can produce, so a handler that ignored the flag would check
        // the answer three times.
        QKeyEvent r(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, QString(), true);
        QApplication::sendEvent(f->Text1, &r);
        QKeyEvent p(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QString(), true);
        QApplication::sendEvent(f->Text1, &p);
    }
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    m_banco->caso.AccodaEstrai(4, 1, 4);
    // A genuine release, not an auto-repeat: this alone submits the answer, and exactly once.
    QTest::keyRelease(f->Text1, Qt::Key_Enter);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
}

void TestForm5::entraUnaVoltaSola()
{
    Form5 *f = Apri();
    QVERIFY(f);
    QCOMPARE(m_banco->caso.Semine, 1);
    // The child switches to another program and back.
    QWidget altro;
    altro.show();
    altro.activateWindow();
    // Activation is asynchronous, so each switch is awaited; otherwise the form might never lose
    // and regain activation before the checks.
    QVERIFY(QTest::qWaitForWindowActive(&altro));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    // Coming back must not run the entry steps again: no second seeding, and the same question on
    // screen.
    QCOMPARE(m_banco->caso.Semine, 1);
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestForm5)
#include "TestForm5.moc"
