#include "Banco.h"

#include "app/Esercizi.h"
#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
// A fixed first question for each screen, after the menu's background:
// an unequal picture («n1.jpg»), drawing 1 of the list, 3/4, 1/2, 3/5 di 40.
void Accoda(FonteCopione &caso, int schermo)
{
    caso.AccodaEstrai(14, 1, 1);
    switch (schermo) {
    case 1:
        caso.AccodaEstrai(18, 1, 1);
        caso.AccodaEstrai(2, 0, 0);
        caso.AccodaEstrai(35, 1, 1);
        break;
    case 2:
        caso.AccodaEstrai(18, 1, 1);
        caso.AccodaEstrai(80, 1, 1);
        break;
    case 3:
        caso.AccodaEstrai(18, 1, 1);
        caso.AccodaEstrai(20, 1, 4);
        caso.AccodaEstrai(4, 1, 3);
        break;
    case 4:
        caso.AccodaEstrai(18, 1, 1);
        caso.AccodaEstrai(8, 2, 2);
        caso.AccodaEstrai(2, 1, 1);
        break;
    case 5:
        caso.AccodaEstrai(9, 2, 5);
        caso.AccodaEstrai(5, 1, 3);
        caso.AccodaEstrai(10, 1, 8);
        break;
    }
}

// The right numerator and denominator of the question on show.
std::pair<int, int> Attesi(FormEsercizio *f)
{
    if (auto *g = qobject_cast<Form2 *>(f))
        return {g->Domanda().Numeratore(), g->Domanda().Denominatore()};
    if (auto *g = qobject_cast<Form3 *>(f))
        return {g->Domanda().Numeratore, g->Domanda().Denominatore};
    if (auto *g = qobject_cast<Form4 *>(f))
        return {g->Domanda().Numeratore, g->Domanda().Denominatore};
    return {0, 0};
}

// Types into whatever has the focus, as a child does, replacing its text,
// then Enter.
void Digita(const QString &testo)
{
    auto *casella = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(casella, "no answer box has the focus");
    casella->selectAll();
    QTest::keyClicks(casella, testo);
    Banco::Invio(casella);
}

// What the child can see change and that a wrong answer leaves alone.
QString Schermo(FormEsercizio *f)
{
    QStringList caselle;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        caselle << QStringLiteral("%1 «%2» %3").arg(e->objectName(), e->text(), e->isEnabled() ? "open" : "closed");
    QWidget *fuoco = QApplication::focusWidget();
    return QStringLiteral("focus %1; %2").arg(fuoco ? fuoco->objectName() : QStringLiteral("none"), caselle.join(", "));
}
}

// Two wrong answers in a row, on every screen and in every state where an
// answer can be given: each counts, and neither moves the focus, nor
// changes a box.
class TestFuocoDopoErrori : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dueErroriDiSeguito_data();
    void dueErroriDiSeguito();

private:
    // One step as a child takes it: 's' clicks "sì"; 'E' presses Enter where
    // the focus is; 'N'/'n' types the right or a wrong numerator, 'D'/'d'
    // the right or a wrong denominator, 'r' a wrong result; 'c' colours a
    // cell of the figure; 'K' clicks "Conferma la parte colorata"; '2'
    // clicks into the denominator's box.
    void Passo(FormEsercizio *f, QChar passo);

    std::unique_ptr<Banco> m_banco;
};

void TestFuocoDopoErrori::init() { m_banco = std::make_unique<Banco>(); }

void TestFuocoDopoErrori::cleanup()
{
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

void TestFuocoDopoErrori::Passo(FormEsercizio *f, QChar passo)
{
    const auto [n, d] = Attesi(f);
    switch (passo.toLatin1()) {
    case 's':
        QTest::mouseClick(static_cast<Form1 *>(f)->Command1, Qt::LeftButton);
        break;
    case 'E':
        Banco::Invio(QApplication::focusWidget());
        break;
    case 'N':
        Digita(QString::number(n));
        break;
    case 'n':
        Digita(QString::number(n + 1));
        break;
    case 'D':
        Digita(QString::number(d));
        break;
    case 'd':
        Digita(QString::number(d + 1));
        break;
    case 'r':
        Digita(QStringLiteral("25"));
        break;
    case 'c':
        QTest::mouseClick(static_cast<Form4 *>(f)->Label4[3], Qt::LeftButton);
        break;
    case 'K':
        QTest::mouseClick(static_cast<Form4 *>(f)->Command1, Qt::LeftButton);
        break;
    case '2':
        QTest::mouseClick(static_cast<Form4 *>(f)->Text2, Qt::LeftButton);
        break;
    default:
        QFAIL("unknown step");
    }
}

void TestFuocoDopoErrori::dueErroriDiSeguito_data()
{
    QTest::addColumn<int>("schermo");
    // The steps that bring the question to the state, then the wrong answer.
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QChar>("errore");
    // Which control holds the focus through both wrong answers.
    QTest::addColumn<QString>("fuoco");

    QTest::newRow("equal parts: «sì» clicked") << 1 << "" << QChar('s') << "Command1";
    QTest::newRow("equal parts: Enter on «sì»") << 1 << "" << QChar('E') << "Command1";
    QTest::newRow("drawing: numerator") << 2 << "" << QChar('n') << "Text1";
    QTest::newRow("drawing: denominator") << 2 << "N" << QChar('d') << "Text2";
    QTest::newRow("words: numerator") << 3 << "" << QChar('n') << "Text1";
    QTest::newRow("words: denominator") << 3 << "N" << QChar('d') << "Text2";
    QTest::newRow("colour: confirmation with no cell") << 4 << "" << QChar('K') << "Command1";
    QTest::newRow("colour: Enter on the confirmation") << 4 << "" << QChar('E') << "Command1";
    QTest::newRow("colour: numerator") << 4 << "cK" << QChar('n') << "Text1";
    QTest::newRow("colour: denominator") << 4 << "cKN" << QChar('d') << "Text2";
    QTest::newRow("colour: both boxes, numerator") << 4 << "cKNK" << QChar('n') << "Text1";
    QTest::newRow("colour: both boxes, denominator") << 4 << "cKNK2" << QChar('d') << "Text2";
    QTest::newRow("number: result") << 5 << "" << QChar('r') << "Text1";
}

void TestFuocoDopoErrori::dueErroriDiSeguito()
{
    QFETCH(int, schermo);
    QFETCH(QString, prima);
    QFETCH(QChar, errore);
    QFETCH(QString, fuoco);

    Accoda(m_banco->caso, schermo);
    FormEsercizio *f = m_banco->ApriEsercizio(schermo);
    QVERIFY(f);
    for (QChar p : prima)
        Passo(f, p);
    const int errati = m_banco->punteggio.ContaErrati();
    Passo(f, errore);
    QCOMPARE(m_banco->punteggio.ContaErrati(), errati + 1);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    const QString dopoIlPrimo = Schermo(f);
    Passo(f, errore);
    QCOMPARE(m_banco->punteggio.ContaErrati(), errati + 2);
    QCOMPARE(m_banco->punteggio.ContaEsatti(), std::int16_t(0));
    QCOMPARE(Schermo(f), dopoIlPrimo);
    QVERIFY(Banco::FacciaTriste(f));
}

QTEST_MAIN(TestFuocoDopoErrori)
#include "TestFuocoDopoErrori.moc"
