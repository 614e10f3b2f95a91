#include "Inchiostro.h"

#include "app/Programma.h"
#include "core/Twips.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

// The button that clicks once however long Enter is held, and its captions
// as drawn.
class TestPulsante : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pulsanteIgnoraRipetizione();
    void didascaliaInRighe_data();
    void didascaliaInRighe();

private:
    static QKeyEvent Tasto(QEvent::Type tipo, Qt::Key k, bool ripetuto)
    {
        return QKeyEvent(tipo, k, Qt::NoModifier, QString(), ripetuto);
    }
};

// The fonts as the program maps them.
void TestPulsante::initTestCase() { Programma::PreparaApplicazione(); }

void TestPulsante::pulsanteIgnoraRipetizione()
{
    Pulsante b(QStringLiteral("Conferma la parte colorata"));
    b.resize(113, 49);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QSignalSpy spia(&b, &QPushButton::clicked);
    QKeyEvent p = Tasto(QEvent::KeyPress, Qt::Key_Return, false);
    QApplication::sendEvent(&b, &p);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent r = Tasto(QEvent::KeyPress, Qt::Key_Return, true);
        QApplication::sendEvent(&b, &r);
    }
    QCOMPARE(spia.count(), 1);
}

// The captions of the designed buttons as drawn: each on as many lines as
// it needs, every line whole inside the button and centred across it. A
// caption that did not wrap would run out of the button at both sides.
void TestPulsante::didascaliaInRighe_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<double>("punti");
    QTest::addColumn<int>("righe");

    QTest::newRow("confirm the colouring")
        << "Conferma la parte colorata" << QSize(1695, 735) << "MS Sans Serif" << 8.25 << 2;
    QTest::newRow("menu, equal parts") << QString::fromUtf8("scopri se l'unità è divisa in parti uguali")
                                       << QSize(3240, 840) << "Arial" << 11.25 << 2;
    QTest::newRow("menu, drawing") << "osserva il disegno e scrivi la frazione" << QSize(3240, 840) << "Arial" << 11.25
                                   << 2;
    QTest::newRow("menu, words") << "dalle parole alla frazione" << QSize(3240, 840) << "Arial" << 11.25 << 1;
    QTest::newRow("menu, exit") << "Esci" << QSize(3255, 735) << "Arial" << 18.0 << 1;
    QTest::newRow("yes, with its accent") << QString::fromUtf8("sì") << QSize(1815, 1335) << "Arial" << 20.25 << 1;
    QTest::newRow("menu, colouring") << "colora la parte frazionaria" << QSize(3240, 840) << "Arial" << 11.25 << 1;
    QTest::newRow("menu, fraction of a number")
        << "trova la frazione di un numero" << QSize(3240, 840) << "Arial" << 11.25 << 2;
    QTest::newRow("no") << "no" << QSize(1815, 1335) << "Arial" << 20.25 << 1;
}

void TestPulsante::didascaliaInRighe()
{
    QFETCH(QString, testo);
    QFETCH(QSize, twips);
    QFETCH(QString, famiglia);
    QFETCH(double, punti);
    QFETCH(int, righe);
    Pulsante b(testo);
    b.setFont(Twips::Grassetto(qPrintable(famiglia), punti));
    b.resize(Twips::Px(twips.width()), Twips::Px(twips.height()));
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));

    const QList<QRect> disegnate = Inchiostro::RigheDi(&b, QColor(0, 200, 0));
    QCOMPARE(disegnate.size(), righe);
    for (const QRect &r : disegnate) {
        // Inside the bevel, clear of it, and centred within two pixels.
        QVERIFY2(r.left() >= 3 && r.right() <= b.width() - 4,
                 qPrintable(QStringLiteral("line %1 runs out").arg(r.left())));
        QVERIFY(qAbs(r.left() - (b.width() - 1 - r.right())) <= 2);
        QVERIFY(r.top() >= 2 && r.bottom() <= b.height() - 3);
    }
    for (qsizetype i = 1; i < disegnate.size(); ++i)
        QVERIFY(disegnate[i].top() > disegnate[i - 1].bottom());
}

QTEST_MAIN(TestPulsante)
#include "TestPulsante.moc"
