// Keys held down, sent the ways a window system sends them: as presses alone
// (X11 with detectable auto-repeat, Windows), as a release and a press before
// every repeat that Qt marked as auto-repeat (an idle X11), and as the same
// pairs unmarked (X11 on a busy machine, where Qt misses the mark). A held
// key acts once; a key that is down when a screen or a question comes up
// does nothing there; two separate presses are two presses.
#include "Banco.h"
#include "Copioni.h"
#include "TastiDiSistema.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "exercises/form1/Form1.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/DialoghiQt.h"
#include "frame/GuardiaTasti.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
using TastiDiSistema::Invio;
using TastiDiSistema::InvioDelLettore;
using TastiDiSistema::InvioTastierino;
using TastiDiSistema::Spazio;
using TastiDiSistema::Tasto;

enum class Ripetizione { SoloPressioni, CoppieSegnate, CoppieNonSegnate };

void Manda(QEvent::Type tipo, const Tasto &t, unsigned long quando, bool ripetuto)
{
    QVERIFY(TastiDiSistema::MandaAllaFinestra(tipo, t, quando, ripetuto));
}

// The key pressed at "inizio", held for the keyboard's delay and then
// repeated "volte" times 40 ms apart, then released.
void Tieni(const Tasto &t, Ripetizione modo, unsigned long inizio, int volte = 20)
{
    Manda(QEvent::KeyPress, t, inizio, false);
    unsigned long quando = inizio + 660;
    for (int i = 0; i < volte; ++i, quando += 40) {
        if (modo != Ripetizione::SoloPressioni)
            Manda(QEvent::KeyRelease, t, quando, modo == Ripetizione::CoppieSegnate);
        Manda(QEvent::KeyPress, t, quando, modo == Ripetizione::CoppieSegnate);
    }
    Manda(QEvent::KeyRelease, t, quando + 15, false);
}

void Premi(const Tasto &t, unsigned long quando)
{
    Manda(QEvent::KeyPress, t, quando, false);
    Manda(QEvent::KeyRelease, t, quando + 30, false);
}
}

class TestTastiTenuti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void invioTenutoForm5_data();
    void invioTenutoForm5();
    void confermaTenutaForm4_data();
    void confermaTenutaForm4();
    void spazioTenutoForm1_data();
    void spazioTenutoForm1();
    void invioTenutoSulMenu_data();
    void invioTenutoSulMenu();
    void invioTenutoSuEsci_data();
    void invioTenutoSuEsci();
    void invioTastierinoSulTitolo_data();
    void invioTastierinoSulTitolo();
    void invioTenutoSullaDomanda_data();
    void invioTenutoSullaDomanda();
    void cifraTenutaSullaNuovaDomanda();
    void dopoIlRilascioConta();
    void pressioniSeparate_data();
    void pressioniSeparate();
    void invioDelLettore();

private:
    void Modi();
    unsigned long m_t = 0;
    std::unique_ptr<Banco> m_banco;
};

void TestTastiTenuti::initTestCase()
{
    // As on an X server that will not send held keys as presses alone.
    GuardiaTasti::CoppieDelloStessoIstante(true);
}

void TestTastiTenuti::init()
{
    m_t += 100000;
    m_banco = std::make_unique<Banco>();
}

void TestTastiTenuti::cleanup()
{
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
}

void TestTastiTenuti::Modi()
{
    QTest::addColumn<Ripetizione>("modo");
    QTest::newRow("presses alone") << Ripetizione::SoloPressioni;
    QTest::newRow("release and press, marked") << Ripetizione::CoppieSegnate;
    QTest::newRow("release and press, unmarked") << Ripetizione::CoppieNonSegnate;
}

void TestTastiTenuti::invioTenutoForm5_data() { Modi(); }

void TestTastiTenuti::invioTenutoForm5()
{
    QFETCH(Ripetizione, modo);
    auto *f = qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    QVERIFY(f);
    f->Text1->setText(QStringLiteral("999"));
    Tieni(Invio, modo, m_t);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->Text1->text(), QStringLiteral("999"));
}

void TestTastiTenuti::confermaTenutaForm4_data()
{
    QTest::addColumn<Ripetizione>("modo");
    QTest::addColumn<int>("tasto");
    for (const auto &[nome, t] : {std::pair{"Space", 0}, std::pair{"Enter", 1}}) {
        QTest::addRow("%s, presses alone", nome) << Ripetizione::SoloPressioni << t;
        QTest::addRow("%s, release and press, marked", nome) << Ripetizione::CoppieSegnate << t;
        QTest::addRow("%s, release and press, unmarked", nome) << Ripetizione::CoppieNonSegnate << t;
    }
}

void TestTastiTenuti::confermaTenutaForm4()
{
    QFETCH(Ripetizione, modo);
    QFETCH(int, tasto);
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    // Nothing coloured: the confirmation is wrong, once.
    Tieni(tasto == 0 ? Spazio : Invio, modo, m_t);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QVERIFY(!f->Command1->isDown());
}

void TestTastiTenuti::spazioTenutoForm1_data() { Modi(); }

void TestTastiTenuti::spazioTenutoForm1()
{
    QFETCH(Ripetizione, modo);
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    // Each new picture is of the equal set, so that "sì" is right every time:
    // only the guard keeps the held key from answering again and again.
    for (int i = 0; i < 25; ++i) {
        m_banco->caso.AccodaEstrai(4, 1, 1);
        Copioni::Form1(m_banco->caso, 5, 1, 9);
    }
    const bool giusta = f->Domanda().PartiUguali;
    Tieni(Spazio, modo, m_t);
    QCOMPARE(f->EtichettaEsatti->text(), giusta ? QStringLiteral(" 1") : QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), giusta ? QStringLiteral("0") : QStringLiteral(" 1"));
}

void TestTastiTenuti::invioTenutoSulMenu_data()
{
    QTest::addColumn<Ripetizione>("modo");
    QTest::addColumn<int>("esercizio");
    for (int n : {2, 3, 5}) {
        QTest::addRow("Form%d, presses alone", n) << Ripetizione::SoloPressioni << n;
        QTest::addRow("Form%d, release and press, marked", n) << Ripetizione::CoppieSegnate << n;
        QTest::addRow("Form%d, release and press, unmarked", n) << Ripetizione::CoppieNonSegnate << n;
    }
}

void TestTastiTenuti::invioTenutoSulMenu()
{
    // Enter held on a menu button opens its screen, and goes no further:
    // the screen's answer box takes neither the repeats nor the release.
    QFETCH(Ripetizione, modo);
    QFETCH(int, esercizio);
    m_banco->navigatore.VaiAlMenu(nullptr);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    Pulsante *b = esercizio == 2 ? menu->Command2 : esercizio == 3 ? menu->Command3 : menu->Command5;
    b->setFocus();
    Manda(QEvent::KeyPress, Invio, m_t, false);
    QPointer<FormEsercizio> f = qobject_cast<FormEsercizio *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(f && f != static_cast<QWidget *>(menu));
    QVERIFY(QTest::qWaitFor([&] { return !f || f->Flusso().Entrato(); }));
    QVERIFY(f);
    unsigned long quando = m_t + 660;
    for (int i = 0; i < 20; ++i, quando += 40) {
        if (modo != Ripetizione::SoloPressioni)
            Manda(QEvent::KeyRelease, Invio, quando, modo == Ripetizione::CoppieSegnate);
        Manda(QEvent::KeyPress, Invio, quando, modo == Ripetizione::CoppieSegnate);
    }
    Manda(QEvent::KeyRelease, Invio, quando + 15, false);
    QVERIFY(f);
    QCOMPARE(m_banco->navigatore.SchermoAperto(), f.data());
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
}

void TestTastiTenuti::invioTenutoSuEsci_data() { Modi(); }

void TestTastiTenuti::invioTenutoSuEsci()
{
    // «Esci» has the focus when the menu opens: Enter held asks once.
    QFETCH(Ripetizione, modo);
    m_banco->navigatore.VaiAlMenu(nullptr);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(QApplication::focusWidget(), menu->Command1);
    m_banco->dialoghi.Rispondi(false);
    Tieni(Invio, modo, m_t);
    QCOMPARE(m_banco->dialoghi.Domande, QStringList{QStringLiteral("Vuoi uscire dal programma?")});
    QCOMPARE(m_banco->Terminazioni, 0);
}

void TestTastiTenuti::invioTastierinoSulTitolo_data() { Modi(); }

void TestTastiTenuti::invioTastierinoSulTitolo()
{
    QFETCH(Ripetizione, modo);
    auto *titolo = qobject_cast<FormAvvio *>(m_banco->navigatore.Avvia());
    QVERIFY(titolo);
    QVERIFY(QTest::qWaitForWindowActive(titolo));
    Tieni(InvioTastierino, modo, m_t);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QCOMPARE(m_banco->dialoghi.Domande, QStringList());
}

void TestTastiTenuti::invioTenutoSullaDomanda_data() { Modi(); }

void TestTastiTenuti::invioTenutoSullaDomanda()
{
    // The real box, asked by Enter on a button: Enter still held when the
    // box comes up would press its default «Sì» (a dialog's buttons take
    // Enter on its press, repeat or not). The box stays until it is answered.
    QFETCH(Ripetizione, modo);
    QWidget schermo;
    auto *esci = new Pulsante(QStringLiteral("Esci"), &schermo);
    esci->setFocusPolicy(Qt::StrongFocus);
    schermo.show();
    QVERIFY(QTest::qWaitForWindowActive(&schermo));
    esci->setFocus();
    const auto permesso = m_banco->PermettiBox();
    DialoghiQt dialoghi;
    QStringList risposte;
    bool aperta = false;
    const auto rispondi = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        unsigned long quando = m_t + 660;
        for (int i = 0; i < 20 && QApplication::activeModalWidget() == box; ++i, quando += 40) {
            if (modo != Ripetizione::SoloPressioni)
                Manda(QEvent::KeyRelease, Invio, quando, modo == Ripetizione::CoppieSegnate);
            Manda(QEvent::KeyPress, Invio, quando, modo == Ripetizione::CoppieSegnate);
        }
        if (QApplication::activeModalWidget() == box)
            Manda(QEvent::KeyRelease, Invio, quando + 15, false);
        aperta = QApplication::activeModalWidget() == box;
        if (aperta)
            box->button(QMessageBox::No)->click();
    };
    connect(esci, &QPushButton::clicked, this, [&] {
        // Answered from the box's own event loop, once it is up.
        QTimer::singleShot(0, this, rispondi);
        risposte << (dialoghi.ChiediSiNo(QStringLiteral("Vuoi uscire dal programma?")) ? QStringLiteral("Sì")
                                                                                       : QStringLiteral("No"));
    });
    Manda(QEvent::KeyPress, Invio, m_t, false);
    QVERIFY(aperta);
    QCOMPARE(risposte, QStringList{QStringLiteral("No")});
}

void TestTastiTenuti::cifraTenutaSullaNuovaDomanda()
{
    // A digit still down when the right answer brings the next question
    // types nothing into its box.
    auto *f = qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    QVERIFY(f);
    const Tasto sette{Qt::Key_7, 16, QStringLiteral("7"), Qt::NoModifier};
    f->Text1->setText(QString::number(f->Domanda().Atteso()));
    Manda(QEvent::KeyPress, sette, m_t, false);
    f->Text1->setText(QString::number(f->Domanda().Atteso()));
    Premi(Invio, m_t + 100);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->Text1->text(), QString());
    for (unsigned long quando = m_t + 660; quando < m_t + 1200; quando += 40)
        Manda(QEvent::KeyPress, sette, quando, false);
    Manda(QEvent::KeyRelease, sette, m_t + 1210, false);
    QCOMPARE(f->Text1->text(), QString());
    // Let go, the key types again.
    Premi(sette, m_t + 2000);
    QCOMPARE(f->Text1->text(), QStringLiteral("7"));
}

void TestTastiTenuti::dopoIlRilascioConta()
{
    // The key that opened the screen works there once it has been let go:
    // the next press is the child's own.
    m_banco->navigatore.VaiAlMenu(nullptr);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    menu->Command5->setFocus();
    Tieni(Invio, Ripetizione::SoloPressioni, m_t, 5);
    QPointer<Form5> f = qobject_cast<Form5 *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(f);
    QVERIFY(QTest::qWaitFor([&] { return !f || f->Flusso().Entrato(); }));
    QVERIFY(f);
    f->Text1->setText(QStringLiteral("999"));
    Premi(Invio, m_t + 2000);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
}

void TestTastiTenuti::pressioniSeparate_data()
{
    QTest::addColumn<int>("pausa");
    QTest::newRow("60 ms apart") << 60;
    QTest::newRow("1 ms apart") << 1;
    QTest::newRow("three seconds apart") << 3000;
}

void TestTastiTenuti::pressioniSeparate()
{
    // Typing fast loses nothing: each press that follows a release of its
    // own is a new press, on a box and on a button alike.
    QFETCH(int, pausa);
    auto *f5 = qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    QVERIFY(f5);
    f5->Text1->setText(QStringLiteral("999"));
    Premi(Invio, m_t);
    Premi(Invio, m_t + 30 + static_cast<unsigned long>(pausa));
    QCOMPARE(f5->EtichettaErrati->text(), QStringLiteral(" 2"));

    auto *f4 = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f4);
    const unsigned long t = m_t + 10000;
    Premi(Spazio, t);
    Premi(Spazio, t + 30 + static_cast<unsigned long>(pausa));
    QCOMPARE(f4->EtichettaErrati->text(), QStringLiteral(" 2"));
}

void TestTastiTenuti::invioDelLettore()
{
    // With a screen reader each key comes as Qt's copy, with no time. A
    // release can be lost (its window went away meanwhile): the next press
    // of the key is a new press all the same, not a repeat that does nothing.
    m_banco->navigatore.VaiAlMenu(nullptr);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(QApplication::focusWidget(), menu->Command1);
    m_banco->dialoghi.Rispondi(false);
    m_banco->dialoghi.Rispondi(false);
    Manda(QEvent::KeyPress, InvioDelLettore, 0, false);
    Premi(InvioDelLettore, 0);
    QCOMPARE(m_banco->dialoghi.Domande.size(), 2);
    QCOMPARE(m_banco->Terminazioni, 0);
}

QTEST_MAIN(TestTastiTenuti)
#include "TestTastiTenuti.moc"
