/*
 * Drives the title screen and the menu through a test bench, Banco, that supplies the random draws
 * and the dialog answers and records what was asked. The tests compare colours, places, fonts,
 * focus and tab order with fixed values, and check which screens are visible during a move from
 * one to another. A scripted draw or answer has to be queued before the step that uses it, since
 * screens take their colour while they are opened and questions are answered inside the click.
 * Each test makes its own Banco, so nothing queued in one reaches the next.
 */
#include "Banco.h"
#include "Inchiostro.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "core/Palette16.h"
#include "exercises/form5/Form5.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
// Records, at the moment a screen is closed, which screens are visible: the
// target of a move must already be showing then.
class SpiaChiusura : public QObject
{
public:
    explicit SpiaChiusura(QWidget *w) { w->installEventFilter(this); }
    // An event filter runs before the widget handles the event, so the screen being closed is
    // still counted here. The event is then passed on, and the close goes ahead as usual.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Close)
            VisibiliAllaChiusura = Banco::SchermiVisibili().size();
        return QObject::eventFilter(o, e);
    }
    // Stays at -1 if no Close event arrives, so a comparison with 2 also fails when the old screen
    // was never closed.
    qsizetype VisibiliAllaChiusura = -1;
};
}

class TestSchermi : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void schermoDelTitolo();
    void dalTitoloAlMenu();
    void menuDisegnato_data();
    void menuDisegnato();
    void esciHaIlFuoco();
    void uscita_data();
    void uscita();
    void ogniArrivoNuovoSfondo();
    void pulsantiSenzaSchermo();

private:
    // Returns null when the open screen is not a FormMenu or its window does not become active in
    // time. Waiting for activation matters to the tests that read the focus widget or send keys.
    FormMenu *ApriMenu(Banco &banco)
    {
        banco.navigatore.VaiAlMenu(nullptr);
        auto *menu = qobject_cast<FormMenu *>(banco.navigatore.SchermoAperto());
        if (menu && !QTest::qWaitForWindowActive(menu))
            return nullptr;
        return menu;
    }
};

// Runs after a failed test too, so screens left open by an early return do not enter the next
// test's count of visible screens.
void TestSchermi::cleanup() { Banco::ChiudiTutto(); }

void TestSchermi::schermoDelTitolo()
{
    Banco banco;
    // Queued before Avvia, which draws the colour. The scripted 7 must come out as Palette16(6),
    // while the 2 and 12 scripted in ogniArrivoNuovoSfondo keep their own numbers.
    banco.caso.AccodaEstrai(14, 1, 7); // light grey is turned into dark yellow
    auto *avvio = qobject_cast<FormAvvio *>(banco.navigatore.Avvia());
    QVERIFY(avvio);
    QVERIFY(QTest::qWaitForWindowActive(avvio));
    QCOMPARE(avvio->palette().color(QPalette::Window), Palette16(6));
    QVERIFY(avvio->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(avvio->geometry(), avvio->screen()->availableGeometry());

    QCOMPARE(avvio->Label2[1]->text(), QStringLiteral("Esercitazioni matematiche"));
    QCOMPARE(avvio->Label2[1]->geometry(), QRect(128, 16, 329, 57));
    // "Esercitazioni matematiche" starts at the left of its place, on one
    // line, as designed; not centred over the title.
    const QList<QRect> sopra = Inchiostro::RigheDi(avvio->Label2[1], QColor(0, 200, 0));
    QCOMPARE(sopra.size(), 1);
    QVERIFY2(sopra.first().left() <= 2, qPrintable(QStringLiteral("starts at %1").arg(sopra.first().left())));
    QCOMPARE(avvio->Label2[0]->text(), QStringLiteral("Spartelle"));
    QCOMPARE(avvio->Label2[0]->geometry(), QRect(28, 77, 554, 209));
    QCOMPARE(avvio->Label2[0]->font().pointSizeF(), 72.0);
    QVERIFY(avvio->Label2[0]->font().bold());
    QCOMPARE(avvio->BottoneAvvio->text(), QStringLiteral("Avvio"));
    QCOMPARE(avvio->BottoneAvvio->geometry(), QRect(161, 333, 295, 95));
    QCOMPARE(avvio->BottoneAvvio->font().pointSizeF(), 24.0);
    QVERIFY(!avvio->BottoneAvvio->icon().isNull());
    QVERIFY(!avvio->windowIcon().isNull());
    // dalTitoloAlMenu relies on this: it sends Enter to whatever has the focus.
    QCOMPARE(QApplication::focusWidget(), avvio->BottoneAvvio);
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
}

void TestSchermi::dalTitoloAlMenu()
{
    Banco banco;
    // A QPointer turns null when its object is deleted, so the wait below proves that the title
    // screen is destroyed and not just hidden.
    QPointer<QWidget> avvio = banco.navigatore.Avvia();
    QVERIFY(QTest::qWaitForWindowActive(avvio));
    SpiaChiusura spia(avvio);
    // Enter on the focused button is a click.
    Banco::Invio(QApplication::focusWidget());
    auto *menu = qobject_cast<FormMenu *>(banco.navigatore.SchermoAperto());
    QVERIFY(menu);
    // Two are the title, still closing, and the menu, already up. A count of 1 would mean that the
    // title closed with no other screen showing.
    QCOMPARE(spia.VisibiliAllaChiusura, 2);
    QTRY_VERIFY(!avvio);
    QCOMPARE(Banco::SchermiVisibili(), QList<QWidget *>{menu});
}

// "nome" is the object name that findChild looks up, and "dove" is relative to the button's
// parent.
void TestSchermi::menuDisegnato_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QRect>("dove");
    QTest::addColumn<double>("punti");

    QTest::newRow("Command6") << "Command6" << QString::fromUtf8("scopri se l'unità è divisa in parti uguali")
                              << QRect(32, 16, 216, 56) << 11.25;
    QTest::newRow("Command2") << QStringLiteral("Command2") << "osserva il disegno e scrivi la frazione"
                              << QRect(32, 88, 216, 56) << 11.25;
    QTest::newRow("Command3") << QStringLiteral("Command3") << "dalle parole alla frazione" << QRect(32, 160, 216, 56)
                              << 11.25;
    QTest::newRow("Command4") << QStringLiteral("Command4") << "colora la parte frazionaria" << QRect(32, 240, 216, 56)
                              << 11.25;
    QTest::newRow("Command5") << QStringLiteral("Command5") << "trova la frazione di un numero"
                              << QRect(264, 16, 216, 56) << 11.25;
    QTest::newRow("Command1") << QStringLiteral("Command1") << "Esci" << QRect(200, 376, 217, 49) << 18.0;
}

void TestSchermi::menuDisegnato()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(QRect, dove);
    QFETCH(double, punti);
    Banco banco;
    FormMenu *menu = ApriMenu(banco);
    QVERIFY(menu);
    auto *b = menu->findChild<Pulsante *>(nome);
    QVERIFY(b);
    QCOMPARE(b->text(), testo);
    QCOMPARE(b->geometry(), dove);
    QCOMPARE(b->font().pointSizeF(), punti);
    QVERIFY(b->font().bold());
    // Within a QDialog, a default or auto-default button can be pressed by Enter while another
    // widget has the focus.
    QVERIFY(!b->isDefault());
    QVERIFY(!b->autoDefault());
    // A long caption must fit on its lines inside the button, as drawn.
    const QList<QRect> righe = Inchiostro::RigheDi(b, QColor(0, 200, 0));
    // With no ink found, the loop below would pass without checking anything.
    QVERIFY(!righe.isEmpty());
    // Leaves 3 pixels free at the sides and 2 above and below: in a 216 by 56 button the ink must
    // lie within x 3 to 212 and y 2 to 53.
    for (const QRect &r : righe)
        QVERIFY2(QRect(3, 2, b->width() - 6, b->height() - 4).contains(r), qPrintable(nome));
    // A window with no icon of its own reports the application's, and equal cache keys show that
    // it is the same one.
    QVERIFY(menu->windowIcon().isNull() || menu->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
}

void TestSchermi::esciHaIlFuoco()
{
    Banco banco;
    FormMenu *menu = ApriMenu(banco);
    QVERIFY(menu);
    QCOMPARE(QApplication::focusWidget(), menu->Command1);
    // The tab order runs Esci, then the exercises in their order.
    const QList<QWidget *> attesi{menu->Command6, menu->Command2, menu->Command3,
                                  menu->Command4, menu->Command5, menu->Command1};
    // The focus starts on Command1, the last in the list, so the first Tab wraps round to Command6
    // and the sixth comes back to Command1.
    for (QWidget *atteso : attesi) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), atteso);
    }
    // Enter on "Esci" asks the exit question; No keeps everything.
    banco.dialoghi.Rispondi(false);
    Banco::Invio(menu->Command1);
    QCOMPARE(banco.dialoghi.Domande, QStringList{"Vuoi uscire dal programma?"});
    QCOMPARE(banco.Terminazioni, 0);
}

void TestSchermi::uscita_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("Sì ends the program") << true;
    QTest::newRow("No keeps the menu") << false;
}

void TestSchermi::uscita()
{
    QFETCH(bool, si);
    Banco banco;
    FormMenu *menu = ApriMenu(banco);
    QVERIFY(menu);
    const QColor sfondo = menu->palette().color(QPalette::Window);
    // Compared after the click: an unchanged count shows that neither answer draws a new
    // background.
    const int estrazioni = banco.caso.Estrazioni;
    banco.dialoghi.Rispondi(si);
    QTest::mouseClick(menu->Command1, Qt::LeftButton);
    // The bench counts the request to end instead of ending the process, so the menu can still be
    // examined after a yes.
    QCOMPARE(banco.Terminazioni, si ? 1 : 0);
    QCOMPARE(banco.navigatore.SchermoAperto(), menu);
    QCOMPARE(menu->palette().color(QPalette::Window), sfondo);
    QCOMPARE(banco.caso.Estrazioni, estrazioni);
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
}

void TestSchermi::ogniArrivoNuovoSfondo()
{
    Banco banco;
    banco.caso.AccodaEstrai(14, 1, 2);
    FormMenu *menu = ApriMenu(banco);
    QCOMPARE(menu->palette().color(QPalette::Window), Palette16(2));

    auto *form = banco.ApriEsercizio(5);
    QVERIFY(form);
    QCOMPARE(Banco::SchermiVisibili().size(), 1);
    // Back from the exercise: the menu is made anew with a new background.
    banco.caso.AccodaEstrai(14, 1, 12);
    // The answer must be ready before the trigger, because leaving the exercise asks its question
    // during that call.
    banco.dialoghi.Rispondi(true);
    SpiaChiusura spia(form);
    form->mnuesci->trigger();
    auto *ritorno = qobject_cast<FormMenu *>(banco.navigatore.SchermoAperto());
    QVERIFY(ritorno);
    QCOMPARE(spia.VisibiliAllaChiusura, 2);
    QCOMPARE(ritorno->palette().color(QPalette::Window), Palette16(12));
    QTRY_COMPARE(Banco::SchermiVisibili(), QList<QWidget *>{ritorno});
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
}

void TestSchermi::pulsantiSenzaSchermo()
{
    Banco banco(QString(), {}); // no exercise screens
    FormMenu *menu = ApriMenu(banco);
    // Command1 is left out because it asks the exit question.
    for (Pulsante *b : {menu->Command6, menu->Command2, menu->Command3, menu->Command4, menu->Command5})
        QTest::mouseClick(b, Qt::LeftButton);
    // The same pointer shows that the menu was kept, not closed and made anew.
    QCOMPARE(banco.navigatore.SchermoAperto(), menu);
    QCOMPARE(Banco::SchermiVisibili(), QList<QWidget *>{menu});
}

QTEST_MAIN(TestSchermi)
#include "TestSchermi.moc"
