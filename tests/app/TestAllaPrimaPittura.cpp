#include "app/AllaPrimaPittura.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

// The action deferred to a screen's first paint runs once, after that paint,
// and never for a screen that was closed before it was painted.
class TestAllaPrimaPittura : public QObject
{
    Q_OBJECT
private slots:
    void dopoLaPrimaPitturaUnaVolta();
    void schermoChiusoPrima();
};

namespace {
// Records whether the action had run when each paint began.
class Schermo : public QWidget
{
public:
    int *Azioni = nullptr;
    QList<int> AzioniAllaPittura;

protected:
    void paintEvent(QPaintEvent *) override { AzioniAllaPittura << *Azioni; }
};
}

void TestAllaPrimaPittura::dopoLaPrimaPitturaUnaVolta()
{
    int azioni = 0;
    Schermo s;
    s.Azioni = &azioni;
    s.resize(200, 100);
    new AllaPrimaPittura(&s, [&] { ++azioni; });
    QCoreApplication::processEvents();
    QCOMPARE(azioni, 0);

    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QVERIFY(QTest::qWaitFor([&] { return azioni > 0; }, 2000));
    QVERIFY(!s.AzioniAllaPittura.isEmpty());
    QCOMPARE(s.AzioniAllaPittura.first(), 0);

    s.repaint();
    s.update();
    QTest::qWait(50);
    QCOMPARE(azioni, 1);
    QVERIFY(s.findChildren<AllaPrimaPittura *>().isEmpty());
}

void TestAllaPrimaPittura::schermoChiusoPrima()
{
    int azioni = 0;
    auto *s = new QWidget;
    new AllaPrimaPittura(s, [&] { ++azioni; });
    delete s;
    QTest::qWait(20);
    QCOMPARE(azioni, 0);
}

QTEST_MAIN(TestAllaPrimaPittura)
#include "TestAllaPrimaPittura.moc"
