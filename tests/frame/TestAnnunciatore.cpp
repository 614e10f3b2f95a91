#include "Banco.h"
#include "Copioni.h"

#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/EtichettaNome.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/FigureForm4.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/Annunciatore.h"
#include "frame/CasellaRisposta.h"
#include "frame/LettoreSchermo.h"
#include "frame/Pulsante.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

namespace {
// Every notification a screen reader is told has shown (the bridge tells it
// of each show), with the name it reads then.
QStringList g_detti;

class Ascolto : public QObject
{
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<Annunciatore *>(o))
            if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
                i && i->role() == QAccessible::Notification)
                g_detti << i->text(QAccessible::Name);
        return false;
    }
};

// The accessible description a widget carries when it takes the focus.
class DescrizioneAlFuoco : public QObject
{
public:
    explicit DescrizioneAlFuoco(QWidget *w)
        : m_w(w)
    {
        w->installEventFilter(this);
    }
    QStringList Lette;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_w && e->type() == QEvent::FocusIn)
            Lette << QAccessible::queryAccessibleInterface(m_w)->text(QAccessible::Description);
        return false;
    }

private:
    QWidget *m_w;
};

// What a screen reader would say, in the order it hears of it: the control
// that takes the focus (its name and description), a description that
// changes under the focus (told before the next thing heard), a
// notification that shows.
QStringList g_parlato;
bool g_ascolta = false;
QPointer<QWidget> g_fuoco;
QString g_descrizioneDetta;

QString Descrizione(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

// A description changed under the focus since it was last told.
void DescrizioneCambiata()
{
    if (g_fuoco && Descrizione(g_fuoco) != g_descrizioneDetta) {
        g_descrizioneDetta = Descrizione(g_fuoco);
        g_parlato << QStringLiteral("descrizione %1").arg(g_descrizioneDetta);
    }
}

class Parlato : public QObject
{
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!g_ascolta || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::FocusIn) {
            DescrizioneCambiata();
            g_fuoco = w;
            g_descrizioneDetta = Descrizione(w);
            g_parlato << QStringLiteral("fuoco %1 | %2")
                             .arg(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                                  g_descrizioneDetta);
        } else if (e->type() == QEvent::Show && qobject_cast<Annunciatore *>(o)) {
            DescrizioneCambiata();
            g_parlato
                << QStringLiteral("notifica %1").arg(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
        }
        return false;
    }
};

bool Attendi(int quanti)
{
    return QTest::qWaitFor([quanti] { return g_detti.size() >= quanti; }, 5000);
}
}

// What a child who listens is told, through the screen reader, on each
// screen: one notification per thing that changes, spoken also when the
// same words come again, and the question in the description of the box
// that takes the focus before it takes it.
class TestAnnunciatore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { qApp->removeEventFilter(&m_ascolto); }
    void init();
    void cleanup();
    void notifica();
    void schermi_data();
    void schermi();
    void stesseParoleDueVolte();
    void descrizionePrimaDelFuoco();
    void domandaInParole();
    void esitoPrima_data();
    void esitoPrima();
    void soloDaGuardare_data();
    void soloDaGuardare();

private:
    Ascolto m_ascolto;
    std::unique_ptr<Banco> m_banco;
};

void TestAnnunciatore::initTestCase() { qApp->installEventFilter(&m_ascolto); }

void TestAnnunciatore::init()
{
    g_detti.clear();
    m_banco = std::make_unique<Banco>();
}

void TestAnnunciatore::cleanup()
{
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

void TestAnnunciatore::notifica()
{
    QWidget finestra;
    auto *a = new Annunciatore(&finestra);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(a);
    QCOMPARE(i->role(), QAccessible::Notification);
    // Nothing said yet: hidden, with a name all the same.
    QVERIFY(a->isHidden());
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("annunci"));
    // A window that is not active waits for it before speaking.
    a->Annuncia(QStringLiteral("prima"));
    QTest::qWait(50);
    QVERIFY(g_detti.isEmpty());
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    QVERIFY(Attendi(1));
    QCOMPARE(g_detti, QStringList{QStringLiteral("prima")});
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("prima"));
    // Never drawn: no size to speak of, and nothing under it stops a click.
    QVERIFY(a->width() <= 1 && a->height() <= 1);
    QVERIFY(a->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Of two sentences in one event, the last.
    a->Annuncia(QStringLiteral("uno"));
    a->Annuncia(QStringLiteral("due"));
    QVERIFY(Attendi(2));
    QTest::qWait(50);
    QCOMPARE(g_detti, (QStringList{QStringLiteral("prima"), QStringLiteral("due")}));
}

void TestAnnunciatore::schermi_data()
{
    QTest::addColumn<int>("schermo");
    // Each step: 'w' a wrong answer, 'r' a right one, 'z' the reset.
    QTest::addColumn<QString>("passi");
    QTest::addColumn<QStringList>("detti");
    // Entry: what to do and how to go back (the window's name has said the
    // exercise); on a picture screen nothing of the picture. After each
    // answer its outcome and both counts; after a wrong one, what was
    // answered and whether it is still on the screen.
    QTest::newRow("Form1") << 1 << "wr"
                           << QStringList{"Guarda il disegno e scegli sì o no. Per tornare al menù premi Esc.",
                                          "Sbagliato: hai scelto sì. Riprova. Errati: 1, esatti 0.",
                                          "Giusto! Esatti: 1, errati 1.", "Nuova domanda: scegli sì o no."};
    QTest::newRow("Form2") << 2 << "wr"
                           << QStringList{"Sei nel numeratore. Per tornare al menù premi Esc.",
                                          "Sbagliato: hai scritto 3. Riprova. Errati: 1, esatti 0. È ancora nella "
                                          "casella.",
                                          "Giusto! Esatti: 1, errati 1.",
                                          "Nuova domanda: scrivi il numeratore e premi Invio."};
    // Two wrong numerators, the right fraction, the reset; the right
    // numerator alone moves the focus and says nothing of its own.
    QTest::newRow("Form3") << 3 << "wwrz"
                           << QStringList{"tre quarti: sei nel numeratore, scrivilo e premi Invio. Per tornare al "
                                          "menù premi Esc.",
                                          "Sbagliato: hai scritto 4. Riprova. Errati: 1, esatti 0. È ancora nella "
                                          "casella.",
                                          "Sbagliato: hai scritto 4. Riprova. Errati: 2, esatti 0. È ancora nella "
                                          "casella.",
                                          "Giusto! Esatti: 1, errati 2.",
                                          "Nuova domanda: uno mezzo: scrivi il numeratore e premi Invio.",
                                          "Conteggio azzerato: esatti 0, errati 0."};
    QTest::newRow("Form5") << 5 << "wrw"
                           << QStringList{"tre quinti di quaranta: sei nel risultato, scrivilo e premi Invio. Per "
                                          "tornare al menù premi Esc.",
                                          "Sbagliato: hai scritto 999. Riprova. Errati: 1, esatti 0. È ancora nella "
                                          "casella.",
                                          "Giusto! Esatti: 1, errati 1.",
                                          "Nuova domanda: un mezzo di dieci: scrivi il risultato e premi Invio.",
                                          "Sbagliato: hai scritto 999. Riprova. Errati: 2, esatti 1. È ancora nella "
                                          "casella."};
}

void TestAnnunciatore::schermi()
{
    QFETCH(int, schermo);
    QFETCH(QString, passi);
    QFETCH(QStringList, detti);
    FonteCopione &caso = m_banco->caso;
    // The first question, then the one after a right answer.
    switch (schermo) {
    case 1:
        Copioni::Form1(caso, 1, 0, 1); // unequal parts: "no" is right
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form1(caso, 2, 1, 2);
        break;
    case 2:
        Copioni::Form2(caso, 1, 1);
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form2(caso, 2, 2);
        break;
    case 3:
        Copioni::Form3(caso, 3, 4);
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form3(caso, 1, 2);
        break;
    case 5:
        Copioni::Form5(caso, 3, 5, 8);
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form5(caso, 1, 2, 5);
        break;
    }
    FormEsercizio *f = m_banco->ApriEsercizio(schermo);
    QVERIFY(f);
    QVERIFY(Attendi(1));
    for (const QChar passo : passi) {
        const int prima = int(g_detti.size());
        const bool giusto = passo == QLatin1Char('r');
        if (passo == QLatin1Char('z')) {
            f->MenuAzzera->trigger();
        } else if (auto *f1 = qobject_cast<Form1 *>(f)) {
            (giusto ? f1->Command2 : f1->Command1)->click();
        } else if (auto *f5 = qobject_cast<Form5 *>(f)) {
            Banco::Scrivi(f5->Text1, giusto ? QString::number(f5->Domanda().Atteso()) : QStringLiteral("999"));
        } else {
            // The two boxes: the right numerator first, then the denominator.
            int n = 0, d = 0;
            if (auto *f2 = qobject_cast<Form2 *>(f))
                n = f2->Domanda().Numeratore(), d = f2->Domanda().Denominatore();
            if (auto *f3 = qobject_cast<Form3 *>(f))
                n = f3->Domanda().Numeratore, d = f3->Domanda().Denominatore;
            auto *casella = qobject_cast<CasellaRisposta *>(QApplication::focusWidget());
            QVERIFY(casella);
            if (!giusto) {
                Banco::Scrivi(casella, QString::number(n + 1));
            } else {
                Banco::Scrivi(casella, QString::number(n));
                QTest::qWait(20);
                QCOMPARE(g_detti.size(), prima);
                casella = qobject_cast<CasellaRisposta *>(QApplication::focusWidget());
                QVERIFY(casella);
                Banco::Scrivi(casella, QString::number(d));
            }
        }
        // A right answer: its outcome, then the question it brought.
        QVERIFY2(Attendi(prima + (giusto ? 2 : 1)), qPrintable(QStringLiteral("nothing said after «%1»").arg(passo)));
    }
    QTest::qWait(20);
    QCOMPARE(g_detti, detti);
}

void TestAnnunciatore::stesseParoleDueVolte()
{
    Copioni::Form5(m_banco->caso, 3, 5, 8);
    FormEsercizio *f = m_banco->ApriEsercizio(5);
    QVERIFY(f && Attendi(1));
    // The same sentence twice: it shows anew, and is spoken anew.
    f->MenuAzzera->trigger();
    QVERIFY(Attendi(2));
    f->MenuAzzera->trigger();
    QVERIFY(Attendi(3));
    QCOMPARE(g_detti.mid(1), QStringList(2, QStringLiteral("Conteggio azzerato: esatti 0, errati 0.")));
}

void TestAnnunciatore::descrizionePrimaDelFuoco()
{
    Copioni::Form3(m_banco->caso, 3, 4);
    m_banco->caso.AccodaEstrai(4, 1, 1);
    Copioni::Form3(m_banco->caso, 1, 2);
    auto *f = m_banco->Apri<Form3>(3);
    QVERIFY(f);
    DescrizioneAlFuoco numeratore(f->Text1), denominatore(f->Text2);
    Banco::Scrivi(f->Text1, QStringLiteral("3"));
    QVERIFY(f->Text2->hasFocus());
    // The next question's box already tells the next question when the
    // right answer moves the focus to it.
    Banco::Scrivi(f->Text2, QStringLiteral("4"));
    QVERIFY(f->Text1->hasFocus());
    QCOMPARE(denominatore.Lette, QStringList{QStringLiteral("tre quarti: scrivi il denominatore e premi Invio")});
    // The numerator's box says only what to type: the question comes with
    // the announcement, and would otherwise be said twice.
    QCOMPARE(numeratore.Lette, QStringList{QStringLiteral("scrivi il numeratore e premi Invio")});
    QCOMPARE(f->Label3->text(), QStringLiteral("uno   mezzo"));
}

void TestAnnunciatore::domandaInParole()
{
    Copioni::Form5(m_banco->caso, 3, 5, 8);
    auto *f = m_banco->Apri<Form5>(5);
    QVERIFY(f);
    // The screen as it was; a screen reader reads words, not symbols.
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Label3)->text(QAccessible::Name),
             QStringLiteral("tre quinti di quaranta"));
    // The box says what to do; the question is announced, once.
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Text1)->text(QAccessible::Description),
             QStringLiteral("scrivi il risultato e premi Invio"));
}

void TestAnnunciatore::esitoPrima_data()
{
    QTest::addColumn<int>("schermo");
    // The words of the question the right answer brings.
    QTest::addColumn<QString>("nuova");
    QTest::newRow("Form3") << 3 << "uno mezzo";
    QTest::newRow("Form4") << 4 << "un mezzo";
    QTest::newRow("Form5") << 5 << "un mezzo di dieci";
}

void TestAnnunciatore::esitoPrima()
{
    // After a right answer the child hears the outcome before anything the
    // answer changes next (the focus it moves, the next question), and the
    // next question once.
    QFETCH(int, schermo);
    QFETCH(QString, nuova);
    FonteCopione &caso = m_banco->caso;
    if (schermo == 3) {
        Copioni::Form3(caso, 3, 4);
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form3(caso, 1, 2);
    } else if (schermo == 4) {
        Copioni::Form4(caso, 1, 3);
        caso.AccodaEstrai(6, 1, 2); // the colour of the one cell
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form4(caso, 1, 2);
    } else {
        Copioni::Form5(caso, 3, 5, 8);
        caso.AccodaEstrai(4, 1, 1);
        Copioni::Form5(caso, 1, 2, 5);
    }
    Parlato parlato;
    qApp->installEventFilter(&parlato);
    const auto smetti = qScopeGuard([&parlato] {
        g_ascolta = false;
        qApp->removeEventFilter(&parlato);
    });
    FormEsercizio *f = m_banco->ApriEsercizio(schermo);
    QVERIFY(f && Attendi(1));
    if (auto *f4 = qobject_cast<Form4 *>(f)) {
        f4->Label4[std::size_t(FigureForm4::Celle(3).front())]->Attiva();
        f4->Command1->click();
        QVERIFY(f4->Text1->hasFocus());
        Banco::Scrivi(f4->Text1, QStringLiteral("1"));
    } else if (auto *f3 = qobject_cast<Form3 *>(f)) {
        Banco::Scrivi(f3->Text1, QStringLiteral("3"));
    }
    QTest::qWait(20);
    g_parlato.clear();
    g_fuoco = QApplication::focusWidget();
    g_descrizioneDetta = Descrizione(g_fuoco);
    g_ascolta = true;
    if (auto *f5 = qobject_cast<Form5 *>(f))
        Banco::Scrivi(f5->Text1, QStringLiteral("24"));
    else
        Banco::Scrivi(QApplication::focusWidget(), schermo == 4 ? QStringLiteral("3") : QStringLiteral("4"));
    QTest::qWait(50);
    DescrizioneCambiata();
    QVERIFY2(!g_parlato.isEmpty(), "nothing said after the right answer");
    QVERIFY2(g_parlato.first() == QStringLiteral("notifica Giusto! Esatti: 1, errati 0."),
             qPrintable(g_parlato.join(QStringLiteral(" / "))));
    const QString tutto = g_parlato.join(QStringLiteral(" / "));
    QVERIFY2(tutto.count(nuova) == 1, qPrintable(tutto));
}

void TestAnnunciatore::soloDaGuardare_data()
{
    // The same sentence for the eyes on both; Form2's box then says it has
    // the focus.
    QTest::addColumn<int>("schermo");
    QTest::addColumn<QString>("entrata");
    QTest::newRow("Form1") << 1 << "Disegni da guardare: a orecchio vai al 3, 4 o 5. Per tornare al menù premi Esc.";
    QTest::newRow("Form2") << 2
                           << "Disegni da guardare: a orecchio vai al 3, 4 o 5. Sei nel numeratore. Per tornare al "
                              "menù premi Esc.";
}

void TestAnnunciatore::soloDaGuardare()
{
    // With a screen reader running, a picture screen says it is for the
    // eyes and where to go instead; nothing tells the child to look. The
    // screen itself does not change.
    QFETCH(int, schermo);
    QFETCH(QString, entrata);
    if (schermo == 1)
        Copioni::Form1(m_banco->caso, 1, 0, 1);
    else
        Copioni::Form2(m_banco->caso, 1, 1);
    LettoreSchermo::Simula(true);
    const auto spegni = qScopeGuard([] { LettoreSchermo::Simula(std::nullopt); });
    FormEsercizio *f = m_banco->ApriEsercizio(schermo);
    QVERIFY(f && Attendi(1));
    QCOMPARE(g_detti.first(), entrata);
    // Short: a hundred characters at most, with the way back (the text is
    // the same at every entry, whatever the picture).
    QVERIFY2(g_detti.first().size() <= 100, qPrintable(QString::number(g_detti.first().size())));
    for (QWidget *w : f->findChildren<QWidget *>()) {
        const QString detto = w->accessibleName() + QLatin1Char(' ') + w->accessibleDescription();
        QVERIFY2(!detto.contains(QStringLiteral("guarda"), Qt::CaseInsensitive), qPrintable(detto));
    }
    if (auto *f1 = qobject_cast<Form1 *>(f))
        QCOMPARE(f1->Label3->text(), QStringLiteral("Questa unità è divisa in parti uguali?"));
}

QTEST_MAIN(TestAnnunciatore)
#include "TestAnnunciatore.moc"
