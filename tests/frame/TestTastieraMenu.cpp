// The exercise screens' menu bar from the keyboard: Alt or F10 takes the
// keyboard to it, the arrows move, Enter chooses, Escape leaves; however the
// bar is left, the focus is back where it was, so that what the child types
// next lands in the answer box; and Enter chosen on the bar does not answer
// in the box on its release.
#include "Banco.h"

#include "app/Esercizi.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <utility>

namespace {
void Premi(QWindow *finestra, Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Press, finestra, tasto, QString(), mod);
}
void Rilascia(QWindow *finestra, Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Release, finestra, tasto, QString(), mod);
}
void Batti(QWindow *finestra, Qt::Key tasto)
{
    Premi(finestra, tasto);
    Rilascia(finestra, tasto);
}
// Alt pressed and released alone, as the window system reports it.
void Alt(QWindow *finestra)
{
    Premi(finestra, Qt::Key_Alt, Qt::AltModifier);
    Rilascia(finestra, Qt::Key_Alt);
}

// A screen reader that answers late, as Qt's accessibility bridge on Linux
// makes one: every key press and release coming from the window system is
// held back until the reader has answered, then posted again to its window,
// in order and without its timestamp. Qt's own handling of a press that
// comes before it is held (the shortcut check, the menu bar's watch on Alt)
// still runs at once, and the bar's watch sees the release before the
// reader does, as it is installed after the reader.
class LettoreLento : public QObject
{
public:
    LettoreLento() { qApp->installEventFilter(this); }
    ~LettoreLento() override
    {
        qApp->removeEventFilter(this);
        qDeleteAll(m_trattenuti);
    }

    // The reader answers every key it holds: they reach the program now.
    void Risponde()
    {
        const auto trattenuti = std::exchange(m_trattenuti, {});
        for (QKeyEvent *e : trattenuti)
            QCoreApplication::postEvent(m_finestra, e);
        QCoreApplication::processEvents();
    }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (!evento->spontaneous() || !oggetto->isWindowType()
            || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease))
            return false;
        const auto *e = static_cast<QKeyEvent *>(evento);
        m_finestra = oggetto;
        m_trattenuti << new QKeyEvent(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                                      e->nativeModifiers(), e->text(), e->isAutoRepeat(), quint16(e->count()));
        return true;
    }

private:
    QPointer<QObject> m_finestra;
    QList<QKeyEvent *> m_trattenuti;
};
}

class TestTastieraMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entraNellaBarra_data();
    void entraNellaBarra();
    void frecceTraLeVoci();
    void f10TenutoUnaVolta_data();
    void f10TenutoUnaVolta();
    void lasciaLaBarra_data();
    void lasciaLaBarra();
    void altConLettoreLento_data();
    void altConLettoreLento();
    void invioSullaVoceNonRisponde_data();
    void invioSullaVoceNonRisponde();
    void barraAncoraColMouse();
    void barraSempreNellaFinestra();

private:
    std::unique_ptr<Banco> m_banco;
    Form5 *m_form = nullptr;
};

void TestTastieraMenu::initTestCase()
{
    // A short double-click interval: each case waits it out once its screen
    // is up (below), and what is tried here is the bar, not the wait.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
}

void TestTastieraMenu::init()
{
    m_banco = std::make_unique<Banco>(QStringLiteral("/prog"));
    m_form = qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    QVERIFY(m_form);
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    // The child's keys come once the screen can be seen: Enter or Escape
    // sooner would be taken for a press made before it came up.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
}

void TestTastieraMenu::cleanup()
{
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
}

void TestTastieraMenu::entraNellaBarra_data()
{
    QTest::addColumn<bool>("f10");
    QTest::newRow("Alt") << false;
    QTest::newRow("F10") << true;
}

void TestTastieraMenu::entraNellaBarra()
{
    QFETCH(bool, f10);
    QWindow *finestra = m_form->windowHandle();
    QTest::keyClicks(m_form->Text1, QStringLiteral("1"));
    if (f10)
        Batti(finestra, Qt::Key_F10);
    else
        Alt(finestra);
    QMenuBar *barra = m_form->menuBar();
    QCOMPARE(barra->activeAction(), m_form->MenuAzzera);
    QCOMPARE(QApplication::focusWidget(), barra);
    // The child sees which item is chosen: it is drawn in the highlight
    // colour, and the next one is not.
    const QImage vista = barra->grab().toImage();
    const QColor evidenza = barra->palette().color(QPalette::Highlight);
    const auto evidenziata = [&](QAction *voce) {
        const QRect r = barra->actionGeometry(voce);
        return vista.pixelColor(r.left() + 3, r.center().y()) == evidenza;
    };
    QVERIFY(evidenziata(m_form->MenuAzzera));
    QVERIFY(!evidenziata(m_form->MenuInformazioni));
    // A digit now goes to the bar, not into the box.
    QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key_2, QStringLiteral("2"), {});
    QCOMPARE(m_form->Text1->text(), QStringLiteral("1"));
}

void TestTastieraMenu::frecceTraLeVoci()
{
    QWindow *finestra = m_form->windowHandle();
    Alt(finestra);
    QMenuBar *barra = m_form->menuBar();
    const QList<std::pair<Qt::Key, QAction *>> passi{{Qt::Key_Right, m_form->MenuInformazioni},
                                                     {Qt::Key_Right, m_form->mnuesci},
                                                     {Qt::Key_Right, m_form->MenuAzzera},
                                                     {Qt::Key_Left, m_form->mnuesci},
                                                     {Qt::Key_Left, m_form->MenuInformazioni}};
    for (const auto &[tasto, voce] : passi) {
        Batti(finestra, tasto);
        QCOMPARE(barra->activeAction(), voce);
        QCOMPARE(QApplication::focusWidget(), barra);
    }
    QCOMPARE(m_banco->dialoghi.Domande, QStringList());
}

namespace {
// How the bar is left once Alt has taken the keyboard to it.
enum Modo {
    Escape,
    F10,
    AltAncora,
    ClicSulloSchermo,
    MouseSullaBarraEVia,
    Azzera,
    Informazioni,
    EsciNo,
    SchermoRiattivato
};
}

void TestTastieraMenu::f10TenutoUnaVolta_data()
{
    QTest::addColumn<int>("ripetizioni");
    QTest::addColumn<bool>("segnate");
    // A busy X server's repeats reach Qt unmarked, an idle one's marked.
    for (int n : {1, 2, 7}) {
        QTest::addRow("%d repeats, unmarked", n) << n << false;
        QTest::addRow("%d repeats, marked", n) << n << true;
    }
}

void TestTastieraMenu::f10TenutoUnaVolta()
{
    // F10 held down takes the keyboard to the bar once, however long it is
    // held: where the keyboard ends does not depend on how many repeats
    // came, and the box has it back at the next F10.
    QFETCH(int, ripetizioni);
    QFETCH(bool, segnate);
    QWindow *finestra = m_form->windowHandle();
    QMenuBar *barra = m_form->menuBar();
    Premi(finestra, Qt::Key_F10);
    for (int i = 0; i < ripetizioni; ++i) {
        QTest::qWait(40);
        qt_handleKeyEvent(finestra, QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, QString(), segnate);
        QCoreApplication::processEvents();
    }
    Rilascia(finestra, Qt::Key_F10);
    QCOMPARE(barra->activeAction(), m_form->MenuAzzera);
    QCOMPARE(QApplication::focusWidget(), barra);
    QTest::qWait(40);
    Batti(finestra, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    QVERIFY(!barra->activeAction());
}

void TestTastieraMenu::lasciaLaBarra_data()
{
    QTest::addColumn<bool>("f10");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("domande");
    QTest::addColumn<int>("informazioni");
    const QStringList nessuna;
    const QStringList esci{QStringLiteral("Vuoi tornare al menù?")};
    for (const bool f10 : {false, true}) {
        const char *da = f10 ? "F10" : "Alt";
        const auto riga = [&](const char *come) -> QTestData & { return QTest::addRow("%s, then %s", da, come); };
        riga("Escape") << f10 << int(Escape) << nessuna << 0;
        riga("F10") << f10 << int(F10) << nessuna << 0;
        riga("Alt") << f10 << int(AltAncora) << nessuna << 0;
        riga("a click on the question") << f10 << int(ClicSulloSchermo) << nessuna << 0;
        riga("the mouse over the bar and off it") << f10 << int(MouseSullaBarraEVia) << nessuna << 0;
        riga("Enter on \"Azzera conteggio\"") << f10 << int(Azzera) << nessuna << 0;
        riga("Enter on \"Informazioni\"") << f10 << int(Informazioni) << nessuna << 1;
        riga("Enter on \"Esci\" and No") << f10 << int(EsciNo) << esci << 0;
        // As after a real message box: the screen loses the focus and gets
        // it back once the box has gone, with the bar as its last focus.
        riga("the screen deactivated and activated again") << f10 << int(SchermoRiattivato) << nessuna << 0;
    }
}

void TestTastieraMenu::lasciaLaBarra()
{
    QFETCH(bool, f10);
    QFETCH(int, modo);
    QFETCH(QStringList, domande);
    QFETCH(int, informazioni);
    QWindow *finestra = m_form->windowHandle();
    QMenuBar *barra = m_form->menuBar();
    QTest::keyClicks(m_form->Text1, QStringLiteral("1"));
    if (f10)
        Batti(finestra, Qt::Key_F10);
    else
        Alt(finestra);
    QCOMPARE(barra->activeAction(), m_form->MenuAzzera);
    QCOMPARE(QApplication::focusWidget(), barra);
    const auto scegli = [&](int destre) {
        for (int i = 0; i < destre; ++i)
            Batti(finestra, Qt::Key_Right);
        Batti(finestra, Qt::Key_Return);
    };
    switch (Modo(modo)) {
    case Escape:
        Batti(finestra, Qt::Key_Escape);
        break;
    case F10:
        Batti(finestra, Qt::Key_F10);
        break;
    case AltAncora:
        Alt(finestra);
        break;
    case ClicSulloSchermo:
        QTest::mouseClick(finestra, Qt::LeftButton, {}, m_form->Label3->mapTo(m_form, QPoint(5, 5)));
        break;
    case MouseSullaBarraEVia:
        QTest::mouseMove(finestra, barra->mapTo(m_form, barra->actionGeometry(m_form->mnuesci).center()));
        QTest::mouseMove(finestra, m_form->Label3->mapTo(m_form, QPoint(5, 5)));
        break;
    case Azzera:
        scegli(0);
        break;
    case Informazioni:
        scegli(1);
        break;
    case EsciNo:
        m_banco->dialoghi.Rispondi(false);
        scegli(2);
        break;
    case SchermoRiattivato:
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(m_form);
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        break;
    }
    QVERIFY(!barra->activeAction());
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    QCOMPARE(m_banco->dialoghi.Domande, domande);
    QCOMPARE(m_banco->dialoghi.Informazioni.size(), informazioni);
    QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key_2, QStringLiteral("2"), {});
    QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key_4, QStringLiteral("4"), {});
    QCOMPARE(m_form->Text1->text(), QStringLiteral("124"));
    // And Alt takes the keyboard to the bar again.
    Alt(finestra);
    QCOMPARE(barra->activeAction(), m_form->MenuAzzera);
    Batti(finestra, Qt::Key_Escape);
}

namespace {
// When the late screen reader lets the keys through.
enum Risposta {
    OgniEvento, // each press and each release before the next one comes
    OgniTasto,  // a key's press only once it has been released
    OgniPasso   // all the keys of a step once they have all been typed
};
}

void TestTastieraMenu::altConLettoreLento_data()
{
    QTest::addColumn<bool>("f10");
    QTest::addColumn<int>("risposta");
    for (const bool f10 : {false, true}) {
        const char *da = f10 ? "F10" : "Alt";
        QTest::addRow("%s, the reader answers each press at once", da) << f10 << int(OgniEvento);
        QTest::addRow("%s, the reader answers each key after its release", da) << f10 << int(OgniTasto);
        QTest::addRow("%s, the reader answers after a whole step", da) << f10 << int(OgniPasso);
    }
}

void TestTastieraMenu::altConLettoreLento()
{
    // With a screen reader that answers late, the press of the Alt that
    // takes the keyboard to the bar reaches the bar after the bar has taken
    // it on the release: the bar must stay, and the keys that follow work
    // the bar instead of answering in the box. An Alt pressed on the bar
    // still leaves it, however late the reader lets it through.
    QFETCH(bool, f10);
    QFETCH(int, risposta);
    QWindow *finestra = m_form->windowHandle();
    QMenuBar *barra = m_form->menuBar();
    LettoreLento lettore;
    const auto passo = [&](std::initializer_list<Qt::Key> tasti) {
        for (const Qt::Key tasto : tasti) {
            const QString testo = tasto >= Qt::Key_0 && tasto <= Qt::Key_9 ? QString::number(tasto - Qt::Key_0)
                                                                           : QString();
            QTest::sendKeyEvent(QTest::Press, finestra, tasto, testo,
                                tasto == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
            if (risposta == OgniEvento)
                lettore.Risponde();
            QTest::sendKeyEvent(QTest::Release, finestra, tasto, testo, Qt::NoModifier);
            if (risposta != OgniPasso)
                lettore.Risponde();
        }
        lettore.Risponde();
    };
    const Qt::Key entra = f10 ? Qt::Key_F10 : Qt::Key_Alt;
    QTest::keyClicks(m_form->Text1, QStringLiteral("999"));
    passo({Qt::Key_Return});
    QCOMPARE(m_banco->punteggio.ContaErrati(), 1);

    passo({entra});
    QCOMPARE(QApplication::focusWidget(), barra);
    QCOMPARE(barra->activeAction(), m_form->MenuAzzera);
    passo({Qt::Key_Right});
    QCOMPARE(barra->activeAction(), m_form->MenuInformazioni);
    passo({Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left});
    QCOMPARE(QApplication::focusWidget(), barra);
    QCOMPARE(barra->activeAction(), m_form->MenuAzzera);
    // Enter chooses "Azzera conteggio" instead of answering in the box.
    passo({Qt::Key_Return});
    QCOMPARE(m_banco->punteggio.ContaErrati(), 0);
    QCOMPARE(m_banco->punteggio.ContaEsatti(), 0);
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    QVERIFY(!barra->activeAction());

    // Alt pressed on the bar gives the keyboard back; the next digit goes
    // into the box.
    passo({entra});
    QCOMPARE(QApplication::focusWidget(), barra);
    passo({Qt::Key_Alt});
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    QVERIFY(!barra->activeAction());
    passo({Qt::Key_2});
    QCOMPARE(m_form->Text1->text(), QStringLiteral("9992"));
    // And in one breath: into the bar, one step right and out again.
    passo({entra, Qt::Key_Right, Qt::Key_Alt, Qt::Key_3});
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    QVERIFY(!barra->activeAction());
    QCOMPARE(m_form->Text1->text(), QStringLiteral("99923"));
    QCOMPARE(m_banco->dialoghi.Informazioni.size(), 0);
    QCOMPARE(m_banco->punteggio.ContaErrati(), 0);
}

void TestTastieraMenu::invioSullaVoceNonRisponde_data()
{
    QTest::addColumn<Qt::Key>("tasto");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("space") << Qt::Key_Space;
}

void TestTastieraMenu::invioSullaVoceNonRisponde()
{
    // The right answer waits in the box; the key that chooses "Informazioni"
    // is pressed on the bar and released in the box, which has the focus
    // back by then: it must not confirm the answer.
    QFETCH(Qt::Key, tasto);
    QWindow *finestra = m_form->windowHandle();
    const QString giusta = QString::number(m_form->Domanda().Atteso());
    QTest::keyClicks(m_form->Text1, giusta);
    Alt(finestra);
    Batti(finestra, Qt::Key_Right);
    Premi(finestra, tasto);
    QCOMPARE(m_banco->dialoghi.Informazioni.size(), 1);
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    Rilascia(finestra, tasto);
    QCOMPARE(m_banco->punteggio.ContaEsatti(), 0);
    QCOMPARE(m_banco->punteggio.ContaErrati(), 0);
    QCOMPARE(m_banco->riproduttore.Suonati, QStringList());
    QCOMPARE(m_form->Text1->text(), giusta);
    // The next Enter, pressed and released in the box, answers.
    Batti(finestra, Qt::Key_Return);
    QCOMPARE(m_banco->punteggio.ContaEsatti(), 1);
}

void TestTastieraMenu::barraAncoraColMouse()
{
    m_banco->dialoghi.Rispondi(false);
    QMenuBar *barra = m_form->menuBar();
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
                      barra->mapTo(m_form, barra->actionGeometry(m_form->mnuesci).center()));
    QCOMPARE(m_banco->dialoghi.Domande, QStringList{QStringLiteral("Vuoi tornare al menù?")});
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
}

void TestTastieraMenu::barraSempreNellaFinestra()
{
    // Never a desktop's global menu: the way out stays on the screen.
    Banco banco;
    const auto esercizi = Esercizi();
    for (int n = 1; n <= int(esercizi.size()); ++n) {
        FormEsercizio *f = banco.ApriEsercizio(n);
        QVERIFY2(f, qPrintable(QString::number(n)));
        QVERIFY2(!f->menuBar()->isNativeMenuBar(), qPrintable(f->objectName()));
        QVERIFY(f->menuBar()->isVisible());
    }
}

QTEST_MAIN(TestTastieraMenu)
#include "TestTastieraMenu.moc"
