#include "core/ColoriFuoco.h"
#include "core/Palette16.h"
#include "core/PaletteSfondi.h"

#include <QTest>

// The focus frame's colours: contrast measured as the accessibility
// guidelines measure it, and rings that stand out by 3:1 from the control
// and from the ground, whatever the two are.
class TestColoriFuoco : public QObject
{
    Q_OBJECT
private slots:
    void contrasto_data();
    void contrasto();
    void sfondiDegliEsercizi();
    void ogniCoppia();
    void dueAnelliSoloSeServe();
    void ricordateSenzaConfonderle();
};

namespace {
// Both rings meet what they touch: the outer one the ground, the inner one
// the control, and each other where they differ.
QString Difetto(const QColor &sfondo, const QColor &controllo)
{
    const ColoriFuoco c = ColoriFuoco::Per(sfondo, controllo);
    const double fuori = ColoriFuoco::Contrasto(c.esterno, sfondo);
    const double dentro = ColoriFuoco::Contrasto(c.interno, controllo);
    const double traLoro = c.UnSoloColore() ? 21 : ColoriFuoco::Contrasto(c.esterno, c.interno);
    if (fuori >= 3 && dentro >= 3 && traLoro >= 3)
        return QString();
    return QStringLiteral("%1 on %2: outer %3 (%4:1), inner %5 (%6:1), between them %7:1")
        .arg(controllo.name(), sfondo.name(), c.esterno.name())
        .arg(fuori, 0, 'f', 2)
        .arg(c.interno.name())
        .arg(dentro, 0, 'f', 2)
        .arg(traLoro, 0, 'f', 2);
}
}

void TestColoriFuoco::contrasto_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("rapporto");
    // Values the guidelines' own formula gives (and their examples quote).
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(200, 10, 90) << QColor(200, 10, 90) << 1.0;
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
    QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.444;
    QTest::newRow("dark orange on black") << PaletteSfondi(8) << QColor(Qt::black) << 3.975;
}

void TestColoriFuoco::contrasto()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, rapporto);
    QVERIFY2(qAbs(ColoriFuoco::Contrasto(a, b) - rapporto) < 0.005,
             qPrintable(QString::number(ColoriFuoco::Contrasto(a, b))));
    QCOMPARE(ColoriFuoco::Luminanza(Qt::black), 0.0);
    QCOMPARE(ColoriFuoco::Luminanza(Qt::white), 1.0);
}

void TestColoriFuoco::sfondiDegliEsercizi()
{
    // Every background a question may take, under every control the
    // screens put on it: the white boxes and question labels, the usual
    // faces of buttons and menu bars, the cells' colours (on their frame).
    QList<QColor> controlli{Qt::white, QColor(0xef, 0xef, 0xef), QColor(0xdc, 0xdc, 0xdc), QColor(0xf0, 0xf0, 0xf0),
                            QColor(0x30, 0x8c, 0xc6)};
    for (int n = 0; n < 16; ++n)
        controlli << Palette16(n);
    QStringList difetti;
    for (int s = 1; s <= 18; ++s)
        for (const QColor &c : controlli)
            if (const QString d = Difetto(PaletteSfondi(s), c); !d.isEmpty())
                difetti << QStringLiteral("background %1: ").arg(s) + d;
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
}

void TestColoriFuoco::ogniCoppia()
{
    // Any two colours at all, on a coarse grid of the colour cube.
    QList<QColor> colori;
    for (int r = 0; r <= 255; r += 85)
        for (int g = 0; g <= 255; g += 85)
            for (int b = 0; b <= 255; b += 85)
                colori << QColor(r, g, b);
    QStringList difetti;
    for (const QColor &s : colori)
        for (const QColor &c : colori)
            if (const QString d = Difetto(s, c); !d.isEmpty())
                difetti << d;
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestColoriFuoco::dueAnelliSoloSeServe()
{
    // A button on the darkest background: one colour does for both.
    QVERIFY(ColoriFuoco::Per(PaletteSfondi(8), QColor(0xef, 0xef, 0xef)).UnSoloColore());
    // A dark purple cell on a pale grey frame: no colour stands out by 3:1
    // from both, so a black ring lies against the frame and a pale one
    // against the cell.
    const QColor cornice(0xef, 0xef, 0xef), cella = Palette16(5);
    for (int v = 0; v <= 255; ++v)
        QVERIFY(qMin(ColoriFuoco::Contrasto(QColor(v, v, v), cornice), ColoriFuoco::Contrasto(QColor(v, v, v), cella))
                < 3);
    const ColoriFuoco c = ColoriFuoco::Per(cornice, cella);
    QVERIFY(!c.UnSoloColore());
    QCOMPARE(c.esterno, QColor(Qt::black));
    QVERIFY(ColoriFuoco::Luminanza(c.interno) > 0.5);
}

void TestColoriFuoco::ricordateSenzaConfonderle()
{
    // The answers kept between paints belong to their own pair: pairs that
    // share a ground or a control, asked for in turns longer than what is
    // kept and then in the opposite order, get what they got at first.
    const QList<QPair<QColor, QColor>> coppie{{QColor(0xef, 0xef, 0xef), Palette16(5)},
                                              {QColor(0xef, 0xef, 0xef), Palette16(14)},
                                              {PaletteSfondi(8), QColor(0xef, 0xef, 0xef)},
                                              {PaletteSfondi(8), Qt::white},
                                              {Qt::black, Qt::white},
                                              {Qt::white, Qt::black},
                                              {PaletteSfondi(3), Palette16(5)},
                                              {Palette16(5), PaletteSfondi(3)}};
    QList<ColoriFuoco> prime;
    for (const auto &c : coppie)
        prime << ColoriFuoco::Per(c.first, c.second);
    for (int giro = 0; giro < 3; ++giro)
        for (int i = int(coppie.size()) - 1; i >= 0; --i) {
            const ColoriFuoco di_nuovo = ColoriFuoco::Per(coppie[i].first, coppie[i].second);
            QCOMPARE(di_nuovo.esterno, prime[i].esterno);
            QCOMPARE(di_nuovo.interno, prime[i].interno);
        }
}

QTEST_APPLESS_MAIN(TestColoriFuoco)
#include "TestColoriFuoco.moc"
