// Quick presses on a window that has just come up: a second Enter (or
// Space, or Escape) close behind the one that asked a question does not
// answer it, nor does it act on the screen the first one opened; a press
// made once the window could be seen does. The keys come as the window
// system sends them, to the window and with their time.
#include "Banco.h"
#include "TastiDiSistema.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/DialoghiQt.h"
#include "frame/GuardiaTasti.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {
using namespace TastiDiSistema;

const Tasto Sette{Qt::Key_7, 16, QStringLiteral("7"), Qt::NoModifier};

const Tasto &DiNome(const QString &nome)
{
    if (nome == QLatin1String("Space"))
        return Spazio;
    if (nome == QLatin1String("keypad Enter"))
        return InvioTastierino;
    if (nome == QLatin1String("Escape"))
        return Esc;
    return Invio;
}

// A press and its release 30 ms later. A key let go while no window of
// the program has the keyboard (the box it answered has gone, the screen is
// not back yet) reaches none.
void Premi(const Tasto &t, quint64 quando)
{
    MandaAllaFinestra(QEvent::KeyPress, t, quando);
    MandaAllaFinestra(QEvent::KeyRelease, t, quando + 30);
}

int Intervallo() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
}

class TestGuardiaTasti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondaPressioneSullaDomanda_data();
    void secondaPressioneSullaDomanda();
    void rafficaDalTitolo_data();
    void rafficaDalTitolo();
    void cifreSubito();

private:
    // The key clock: the window system's time of the presses, which runs
    // as the test's own clock does, from far past any earlier test's.
    quint64 Ora() const { return m_base + quint64(m_orologio.elapsed()); }
    // Waits until the key clock has reached "quando": a press is sent no
    // sooner than it is made.
    void Aspetta(quint64 quando) const
    {
        while (Ora() < quando)
            QTest::qWait(1);
    }
    quint64 m_base = 0;
    QElapsedTimer m_orologio;
    std::unique_ptr<Banco> m_banco;
};

void TestGuardiaTasti::initTestCase()
{
    // As the program does, from the first key on.
    GuardiaTasti::Installa();
}

void TestGuardiaTasti::init()
{
    m_base += 1000000;
    m_orologio.start();
    m_banco = std::make_unique<Banco>();
}

void TestGuardiaTasti::cleanup()
{
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
    Banco::ChiudiTutto();
}

void TestGuardiaTasti::secondaPressioneSullaDomanda_data()
{
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QString>("secondo");
    QTest::addColumn<int>("pausa");
    QTest::addColumn<QString>("risposta");
    // Within the interval of the press that asked: the box stays up, and
    // the test answers No once it has seen it stay.
    for (int pausa : {20, 200, 400}) {
        QTest::addRow("Enter, Enter %d ms later", pausa)
            << QStringLiteral("Enter") << "Enter" << pausa << "box still up";
        QTest::addRow("Space, Space %d ms later", pausa)
            << QStringLiteral("Space") << "Space" << pausa << "box still up";
    }
    QTest::newRow("Enter, Space 100 ms later") << QStringLiteral("Enter") << "Space" << 100 << "box still up";
    QTest::newRow("keypad Enter, Enter 100 ms later")
        << QStringLiteral("keypad Enter") << "Enter" << 100 << "box still up";
    QTest::newRow("Enter, Escape 100 ms later") << QStringLiteral("Enter") << "Escape" << 100 << "box still up";
    // Two separate presses further apart are two: the second answers.
    QTest::newRow("Enter, Enter once the box can be seen") << QStringLiteral("Enter") << "Enter" << -1 << "Sì";
    QTest::newRow("Space, Space once the box can be seen") << QStringLiteral("Space") << "Space" << -1 << "Sì";
    QTest::newRow("Enter, Escape once the box can be seen") << QStringLiteral("Enter") << "Escape" << -1 << "No";
}

void TestGuardiaTasti::secondaPressioneSullaDomanda()
{
    // The real box, asked by a key on «Esci», its «Sì» the default button.
    QFETCH(QString, primo);
    QFETCH(QString, secondo);
    QFETCH(int, pausa);
    QFETCH(QString, risposta);
    QWidget schermo;
    auto *esci = new Pulsante(QStringLiteral("Esci"), &schermo);
    esci->setFocusPolicy(Qt::StrongFocus);
    schermo.show();
    QVERIFY(QTest::qWaitForWindowActive(&schermo));
    esci->setFocus();
    const auto permesso = m_banco->PermettiBox();
    DialoghiQt dialoghi;
    QStringList risposte;
    quint64 primaPressione = 0;
    bool rilasciato = false;
    const auto rilascia = [&] {
        if (!std::exchange(rilasciato, true))
            MandaAllaFinestra(QEvent::KeyRelease, DiNome(primo), primaPressione + 10);
    };
    const auto secondaPressione = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        // Enter asks on its press: it is let go with the box up.
        rilascia();
        if (pausa < 0) {
            QTest::qWait(Intervallo() + 100);
            Premi(DiNome(secondo), Ora());
        } else {
            Aspetta(primaPressione + quint64(pausa));
            Premi(DiNome(secondo), primaPressione + quint64(pausa));
        }
        if (QApplication::activeModalWidget() == box) {
            risposte << QStringLiteral("box still up");
            box->button(QMessageBox::No)->click();
        }
    };
    connect(esci, &QPushButton::clicked, this, [&] {
        QTimer::singleShot(0, this, secondaPressione);
        const bool si = dialoghi.ChiediSiNo(QStringLiteral("Vuoi uscire dal programma?"));
        if (risposte.isEmpty())
            risposte << (si ? QStringLiteral("Sì") : QStringLiteral("No"));
    });
    // Space presses a button on its release, Enter on its press; either
    // way the second press is measured from the first.
    primaPressione = Ora();
    MandaAllaFinestra(QEvent::KeyPress, DiNome(primo), primaPressione);
    rilascia();
    QTRY_COMPARE(risposte.size(), 1);
    QCOMPARE(risposte.first(), risposta);
}

void TestGuardiaTasti::rafficaDalTitolo_data()
{
    QTest::addColumn<int>("pausa");
    QTest::newRow("three presses 20 ms apart") << 20;
    QTest::newRow("three presses 200 ms apart") << 200;
    QTest::newRow("three presses 400 ms apart") << 400;
}

void TestGuardiaTasti::rafficaDalTitolo()
{
    // Enter three times on «Avvio»: the first opens the menu, where «Esci»
    // has the focus; the others, each close behind the one before, neither
    // ask the exit question nor answer it. A press made once the menu can
    // be seen asks it.
    QFETCH(int, pausa);
    auto *titolo = qobject_cast<FormAvvio *>(m_banco->navigatore.Avvia());
    QVERIFY(titolo);
    QVERIFY(QTest::qWaitForWindowActive(titolo));
    QTest::qWait(Intervallo() + 100);
    const quint64 t = Ora();
    MandaAllaFinestra(QEvent::KeyPress, Invio, t);
    MandaAllaFinestra(QEvent::KeyRelease, Invio, t + 10);
    auto *menu = qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(QApplication::focusWidget(), menu->Command1);
    for (quint64 quando : {t + quint64(pausa), t + 2 * quint64(pausa)}) {
        Aspetta(quando);
        Premi(Invio, quando);
    }
    QCOMPARE(m_banco->dialoghi.Domande, QStringList());
    QCOMPARE(m_banco->Terminazioni, 0);

    QTest::qWait(Intervallo() + 100);
    m_banco->dialoghi.Rispondi(false);
    Premi(Invio, Ora());
    QCOMPARE(m_banco->dialoghi.Domande, QStringList{QStringLiteral("Vuoi uscire dal programma?")});
}

void TestGuardiaTasti::cifreSubito()
{
    // Only the keys that answer a window wait: the digits a child types at
    // once into a screen that has just come up all arrive.
    auto *f = m_banco->Apri<Form5>(5);
    QVERIFY(f);
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    const quint64 t = Ora();
    Premi(Sette, t);
    Premi(Sette, t + 40);
    QCOMPARE(f->Text1->text(), QStringLiteral("77"));
}

QTEST_MAIN(TestGuardiaTasti)
#include "TestGuardiaTasti.moc"
