// A long visit to one screen: the counts stop at 32767 with their captions
// right, and the answer boxes carry nothing from one question to the next.
#include "Banco.h"

#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/Pulsante.h"

#include <QLabel>
#include <QTest>

// Drives the exercise screens through a Banco, typing answers as a pupil would and reading back
// the score, the captions and the boxes. One test stays on screen 5 and answers tens of thousands
// of times, checking count and caption after nearly every answer. The other runs once per table
// row and goes through three questions, looking into each answer box as soon as a right answer has
// been counted. Each run builds its own Banco, so no score passes from one to the next.
class TestSessioneLunga : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void conteggiSiFermano();
    void nuovaDomandaSenzaStoria_data();
    void nuovaDomandaSenzaStoria();
};

// Qt Test calls this after each test function and each data row, even when a failed check returned
// early. The local Banco is already destroyed by then, hence the static call.
void TestSessioneLunga::cleanup() { Banco::ChiudiTutto(); }

void TestSessioneLunga::conteggiSiFermano()
{
    Banco banco;
    auto *f = qobject_cast<Form5 *>(banco.ApriEsercizio(5));
    QVERIFY(f);

    // 40,000 right answers, then 40,000 wrong ones: both counts pass 32767.
    constexpr int Risposte = 40000;
    for (int i = 1; i <= Risposte; ++i) {
        Banco::Scrivi(f->Text1, QString::number(f->Domanda().Atteso()));
        // The expected count follows i up to the largest std::int16_t and then stays there: i =
        // 32767 and i = 32768 both give 32767.
        const int atteso = std::min(i, 32767);
        if (banco.punteggio.ContaEsatti() != atteso || f->EtichettaEsatti->text() != QStringLiteral(" %1").arg(atteso))
            QFAIL(qPrintable(QStringLiteral("after %1 right answers: count %2, caption \"%3\"")
                                 .arg(i)
                                 .arg(banco.punteggio.ContaEsatti())
                                 .arg(f->EtichettaEsatti->text())));
    }
    // A count that has not moved yet shows "0" without the leading space that counted values have.
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    // This is the first wrong answer, so the loop below starts from 2. It relies on the current
    // question not having 0 as its answer.
    Banco::Scrivi(f->Text1, QStringLiteral("0"));
    for (int i = 2; i <= Risposte; ++i) {
        // A wrong answer leaves both the question and the text in place, so Enter alone submits
        // the same "0" again.
        Banco::Invio(f->Text1);
        const int atteso = std::min(i, 32767);
        if (banco.punteggio.ContaErrati() != atteso || f->EtichettaErrati->text() != QStringLiteral(" %1").arg(atteso))
            QFAIL(qPrintable(QStringLiteral("after %1 wrong answers: count %2, caption \"%3\"")
                                 .arg(i)
                                 .arg(banco.punteggio.ContaErrati())
                                 .arg(f->EtichettaErrati->text())));
    }
    QCOMPARE(banco.punteggio.ContaEsatti(), std::int16_t(32767));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 32767"));
    QCOMPARE(f->Text1->text(), QStringLiteral("0"));
    // One sound per answer, also for those past the limit: 2 * 40000 = 80000.
    QCOMPARE(banco.riproduttore.Suonati.size(), 2 * Risposte);

    // A reset brings both back to a plain "0"; counting starts again from 1.
    f->MenuAzzera->trigger();
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    Banco::Scrivi(f->Text1, QString::number(f->Domanda().Atteso()));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
    QVERIFY(banco.Modali.isEmpty());
}

void TestSessioneLunga::nuovaDomandaSenzaStoria_data()
{
    QTest::addColumn<int>("schermo");
    // A row needs a screen with at least one CasellaRisposta, or the check on the list fails.
    QTest::newRow("Form2") << 2;
    QTest::newRow("Form3") << 3;
    QTest::newRow("Form4") << 4;
    QTest::newRow("Form5") << 5;
}

// The boxes of a new question keep nothing of the last one: Ctrl+Z cannot
// bring the last answer back, and the editing history does not pile up
// question after question.
void TestSessioneLunga::nuovaDomandaSenzaStoria()
{
    QFETCH(int, schermo);
    Banco banco;
    FormEsercizio *f = banco.ApriEsercizio(schermo);
    QVERIFY(f);
    // The list is taken once, so the screen must reuse the same boxes from question to question.
    const QList<CasellaRisposta *> caselle = f->findChildren<CasellaRisposta *>();
    QVERIFY(!caselle.isEmpty());

    for (int domanda = 0; domanda < 3; ++domanda) {
        // A wrong answer typed first, then the right one.
        if (auto *g = qobject_cast<Form2 *>(f)) {
            Banco::Scrivi(g->Text1, QStringLiteral("999"));
            Banco::Scrivi(g->Text1, QString::number(g->Domanda().Numeratore()));
            // The argument is read before the typing starts, so it still belongs to the question
            // being answered.
            Banco::Scrivi(g->Text2, QString::number(g->Domanda().Denominatore()));
        } else if (auto *g3 = qobject_cast<Form3 *>(f)) {
            Banco::Scrivi(g3->Text1, QStringLiteral("999"));
            Banco::Scrivi(g3->Text1, QString::number(g3->Domanda().Numeratore));
            Banco::Scrivi(g3->Text2, QString::number(g3->Domanda().Denominatore));
        } else if (auto *g4 = qobject_cast<Form4 *>(f)) {
            // Clicks the first visible cells until the numerator is used up: with 3, three cells
            // are clicked and the rest skipped.
            int daColorare = g4->Domanda().Numeratore;
            for (CellaForm4 *c : g4->Label4)
                if (daColorare > 0 && c->isVisibleTo(f)) {
                    QTest::mouseClick(c, Qt::LeftButton);
                    --daColorare;
                }
            g4->Command1->click();
            Banco::Scrivi(g4->Text1, QStringLiteral("999"));
            Banco::Scrivi(g4->Text1, QString::number(g4->Domanda().Numeratore));
            Banco::Scrivi(g4->Text2, QString::number(g4->Domanda().Denominatore));
        } else {
            // The table holds only screens 2 to 5, so Form5 is what remains; a new row needs its
            // own branch above.
            auto *g5 = static_cast<Form5 *>(f);
            Banco::Scrivi(g5->Text1, QStringLiteral("999"));
            Banco::Scrivi(g5->Text1, QString::number(g5->Domanda().Atteso()));
        }
        // The 999 must not count as right: after the first question the count is 1, after the
        // third 3.
        QCOMPARE(int(banco.punteggio.ContaEsatti()), domanda + 1);
        for (CasellaRisposta *c : caselle) {
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName()));
            QVERIFY2(!c->isUndoAvailable(), qPrintable(c->objectName()));
            // A disabled box takes no keys, so only the two checks above apply to it.
            if (c->isEnabled()) {
                QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
                QVERIFY2(c->text().isEmpty(),
                         qPrintable(c->objectName() + QStringLiteral(" after Ctrl+Z: ") + c->text()));
            }
        }
    }
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
    QVERIFY(banco.Modali.isEmpty());
}

QTEST_MAIN(TestSessioneLunga)
#include "TestSessioneLunga.moc"
