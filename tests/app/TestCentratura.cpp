#include "Banco.h"

#include "app/Centratura.h"
#include "app/FormAvvio.h"
#include "core/Ingrandimento.h"
#include "core/Twips.h"
#include "frame/FormEsercizio.h"
#include "frame/Pulsante.h"

#include <QLabel>
#include <QMenuBar>
#include <QTest>

// The fitted start centres each screen's designed area on the screen: the
// title's and the menu's controls on the window, an exercise's below its
// menu bar, which stays along the top.
class TestCentratura : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void titolo_data();
    void titolo();
    void esercizio_data();
    void esercizio();
    void unaVolta();
    void avvioNormale();
};

void TestCentratura::cleanup()
{
    Centratura::Abilita(false);
    Banco::ChiudiTutto();
}

void TestCentratura::titolo_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QPoint>("spostamento");
    QTest::newRow("1920x1080 at 2") << QSize(960, 540) << QPoint(163, 10);
    QTest::newRow("1366x768 at 1.4275") << QSize(956, 538) << QPoint(161, 9);
    QTest::newRow("1280x1024 at 1.903") << QSize(672, 538) << QPoint(19, 9);
    QTest::newRow("as small as the design") << QSize(634, 519) << QPoint(0, 0);
    QTest::newRow("smaller than the design") << QSize(600, 400) << QPoint(0, 0);
}

void TestCentratura::titolo()
{
    QFETCH(QSize, schermo);
    QFETCH(QPoint, spostamento);
    Banco banco;
    banco.caso.AccodaEstrai(14, 1, 1); // the background
    FormAvvio avvio(banco.caso);
    Centratura::Abilita(true);
    Centratura::Centra(&avvio, schermo.width(), schermo.height());
    QCOMPARE(avvio.BottoneAvvio->geometry(), Twips::Rett(2415, 4995, 4425, 1425).translated(spostamento));
    QCOMPARE(avvio.Label2[0]->geometry(), Twips::Rett(420, 1155, 8310, 3135).translated(spostamento));
    QCOMPARE(avvio.Label2[1]->geometry(), Twips::Rett(1920, 240, 4935, 855).translated(spostamento));
}

void TestCentratura::esercizio_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QPoint>("spostamento");
    // 19 rows of the screen go to the menu bar.
    QTest::newRow("1920x1080 at 2") << QSize(960, 540) << QPoint(163, 1);
    QTest::newRow("1366x768 at 1.4275") << QSize(956, 538) << QPoint(161, 0);
    QTest::newRow("portrait board") << QSize(634, 1127) << QPoint(0, 294);
}

void TestCentratura::esercizio()
{
    QFETCH(QSize, schermo);
    QFETCH(QPoint, spostamento);
    Banco banco;
    banco.caso.AccodaEstrai(14, 1, 1); // the menu's background
    FormEsercizio *f = banco.ApriEsercizio(5);
    QVERIFY(f);
    auto *area = f->findChild<QWidget *>(QStringLiteral("Area"));
    QVERIFY(area);
    const QRect areaPrima = area->geometry();
    const QRect barraPrima = f->menuBar()->geometry();
    Centratura::Abilita(true);
    Centratura::Centra(f, schermo.width(), schermo.height());
    QCOMPARE(f->ComandoIconaNo->geometry(), Twips::Rett(7200, 360, 975, 855).translated(spostamento));
    QCOMPARE(f->EtichettaEsatti->geometry(), Twips::Rett(7665, 1320, 975, 615).translated(spostamento));
    auto *domanda = f->findChild<QWidget *>(QStringLiteral("Label3"));
    QVERIFY(domanda);
    QCOMPARE(domanda->geometry(), Twips::Rett(360, 2400, 4215, 975).translated(spostamento));
    // The bar and the area (whose colour fills the room around) stay.
    QCOMPARE(f->menuBar()->geometry(), barraPrima);
    QCOMPARE(area->geometry(), areaPrima);
    // The designed area, moved, still lies within the screen below the bar.
    const QRect disegnata(QPoint(spostamento.x(), Ingrandimento::AltezzaBarraMenu + spostamento.y()),
                          Twips::AreaDisegnata());
    QVERIFY(QRect(QPoint(0, 0), schermo).contains(disegnata));
}

void TestCentratura::unaVolta()
{
    // A screen shown again (after a message box, say) is not moved again.
    Banco banco;
    banco.caso.AccodaEstrai(14, 1, 1); // the background
    FormAvvio avvio(banco.caso);
    Centratura::Abilita(true);
    Centratura::Centra(&avvio, 960, 540);
    Centratura::Centra(&avvio, 960, 540);
    QCOMPARE(avvio.BottoneAvvio->pos(), Twips::Rett(2415, 4995, 4425, 1425).topLeft() + QPoint(163, 10));
}

void TestCentratura::avvioNormale()
{
    // The plain start keeps the designed places, whatever the screen.
    Banco banco;
    banco.caso.AccodaEstrai(14, 1, 1); // the background
    FormAvvio avvio(banco.caso);
    Centratura::Centra(&avvio, 1920, 1080);
    QCOMPARE(avvio.BottoneAvvio->geometry(), Twips::Rett(2415, 4995, 4425, 1425));
}

QTEST_MAIN(TestCentratura)
#include "TestCentratura.moc"
