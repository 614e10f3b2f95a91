/*
 * Checks the arithmetic that enlarges a designed area of fixed size to fill a screen, using sizes
 * given in rows, so no display is needed. Fattore picks the scale, and FattoreMassimizzato does so
 * where the platform already scales by a ratio of its own. Coprente gives the rectangle to cover,
 * Origine the place of the content inside the room available, and Chiesto looks for the option on
 * the command line. Beside expected values, the slots for factors and origins check general
 * properties, such as that an enlarged area fits.
 */
#include "core/Ingrandimento.h"
#include "core/Twips.h"

#include <QTest>

#include <vector>

class TestFattoreIngrandimento : public QObject
{
    Q_OBJECT
private slots:
    void fattore_data();
    void fattore();
    void massimizzato_data();
    void massimizzato();
    void opzione_data();
    void opzione();
    void coprente_data();
    void coprente();
    void origine_data();
    void origine();
};

void TestFattoreIngrandimento::fattore_data()
{
    QTest::addColumn<QSize>("disponibile");
    QTest::addColumn<int>("barra");
    QTest::addColumn<double>("atteso");
    // The designed area is 634 x 519; the menu bar stands above it.
    QTest::newRow("1920x1080, the height decides, just above 2") << QSize(1920, 1080) << 19 << 2.0;
    QTest::newRow("1920x1080 with the program's bar: exactly 2")
        << QSize(1920, 1080) << Ingrandimento::AltezzaBarraMenu << 2.0;
    // 1080 / 541 is about 1.996 and stays so: rounding it up to 2 would need 1082 pixels of
    // height. Just above a whole number the factor does go down, as in the first row, where 1080 /
    // 538 = 2.007 gives 2.
    QTest::newRow("1920x1080 with a taller bar, just below 2") << QSize(1920, 1080) << 22 << 1080.0 / 541;
    QTest::newRow("1920x1053 under a desktop's top panel") << QSize(1920, 1053) << 19 << 1053.0 / 538;
    QTest::newRow("1366x768 laptop") << QSize(1366, 768) << 19 << 768.0 / 538;
    QTest::newRow("1280x1024, the height decides") << QSize(1280, 1024) << 19 << 1024.0 / 538;
    QTest::newRow("portrait 1080x1920, the width decides") << QSize(1080, 1920) << 19 << 1080.0 / 634;
    QTest::newRow("3840x2160 whiteboard, just above 4") << QSize(3840, 2160) << 19 << 4.0;
    // 1098 / 538 is about 2.04, too far above 2 to be brought down to it.
    QTest::newRow("2% above 2 stays as it is") << QSize(1920, 1098) << 19 << 1098.0 / 538;
    QTest::newRow("exactly the design") << QSize(634, 538) << 19 << 1.0;
    QTest::newRow("smaller than the design: never shrunk") << QSize(640, 480) << 19 << 1.0;
    // A default QSize is -1 by -1, hence empty; the factor must fall back to 1 and not come from a
    // negative size.
    QTest::newRow("no screen") << QSize() << 19 << 1.0;
}

void TestFattoreIngrandimento::fattore()
{
    QFETCH(QSize, disponibile);
    QFETCH(int, barra);
    QFETCH(double, atteso);
    const QSize area = Twips::AreaDisegnata() + QSize(0, barra);
    const double f = Ingrandimento::Fattore(disponibile, area);
    QCOMPARE(f, atteso);
    // Whatever the factor, the enlarged area fits.
    if (!disponibile.isEmpty() && f > 1.0) {
        // The tolerance takes up rounding in the product, since in the deciding direction the area
        // may fill the screen exactly.
        QVERIFY(area.width() * f <= disponibile.width() + 1e-9);
        QVERIFY(area.height() * f <= disponibile.height() + 1e-9);
    }
}

void TestFattoreIngrandimento::massimizzato_data()
{
    QTest::addColumn<QSize>("pixel");
    QTest::addColumn<double>("piattaforma");
    QTest::addColumn<double>("adatto");
    // The plain fit of the area in the platform's logical pixels, which the
    // factor may lie below by a hundredth at most.
    QTest::newRow("1024x768 at 120 dpi") << QSize(1024, 768) << 1.25 << 768 / 1.25 / 538;
    // 768 / 1.5 = 512 logical pixels are fewer than the design's height, so the factor stays at 1
    // and massimizzato skips its fit check for this row.
    QTest::newRow("1024x768 at 144 dpi, too small to enlarge") << QSize(1024, 768) << 1.5 << 1.0;
    QTest::newRow("1366x768 at 120 dpi") << QSize(1366, 768) << 1.25 << 768 / 1.25 / 538;
    QTest::newRow("1920x1080 at 120 dpi") << QSize(1920, 1080) << 1.25 << 1080 / 1.25 / 538;
    QTest::newRow("1920x1080 at 144 dpi") << QSize(1920, 1080) << 1.5 << 1080 / 1.5 / 538;
    QTest::newRow("1920x1040 above a taskbar at 168 dpi") << QSize(1920, 1040) << 1.75 << 1040 / 1.75 / 538;
    QTest::newRow("2560x1440 at 144 dpi") << QSize(2560, 1440) << 1.5 << 1440 / 1.5 / 538;
    QTest::newRow("3840x2160 at 192 dpi, exactly 2") << QSize(3840, 2160) << 2.0 << 2.0;
    QTest::newRow("portrait 1080x1920 at 120 dpi") << QSize(1080, 1920) << 1.25 << 1080 / 1.25 / 634;
}

void TestFattoreIngrandimento::massimizzato()
{
    QFETCH(QSize, pixel);
    QFETCH(double, piattaforma);
    QFETCH(double, adatto);
    const QSize area = Twips::AreaDisegnata() + QSize(0, Ingrandimento::AltezzaBarraMenu);
    const double f = Ingrandimento::FattoreMassimizzato(pixel, piattaforma, area);
    QVERIFY2(f <= adatto + 1e-9 && f >= adatto * 0.99, qPrintable(QString::number(f, 'g', 12)));
    // Qt's round trip, device pixels to logical ones and back, each to the
    // nearest: the window ends past the middle of the last row and column,
    // and the design, where it is enlarged, still fits the logical area.
    const double r = piattaforma * f;
    for (const int n : {pixel.width(), pixel.height()}) {
        // This is why the factor may lie a little under the plain fit: at a ratio of 1080 / 538 =
        // 2.0074, 1920 pixels become 956.4, rounded to 956, and come back as 1919.1, which leaves
        // the last column uncovered. At a ratio of 2 they become 960 and return as exactly 1920.
        const int logici = qRound(n * (1.0 / r));
        QVERIFY2(qRound(logici * r) >= n && logici * r > n - 0.5, qPrintable(QString::number(n)));
    }
    if (adatto > 1.0) {
        QVERIFY(area.width() * r <= pixel.width() + 1e-6);
        QVERIFY(area.height() * r <= pixel.height() + 1e-6);
    }
}

void TestFattoreIngrandimento::opzione_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("chiesto");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("the option") << QStringList{QStringLiteral("--ingrandita")} << true;
    QTest::newRow("among Qt's own") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                                                   QStringLiteral("--ingrandita")}
                                    << true;
    // The option counts only when the whole argument matches, letter for letter.
    QTest::newRow("a single dash") << QStringList{QStringLiteral("-ingrandita")} << false;
    QTest::newRow("with a value") << QStringList{QStringLiteral("--ingrandita=2")} << false;
    QTest::newRow("capitals") << QStringList{QStringLiteral("--INGRANDITA")} << false;
    QTest::newRow("a file of that name") << QStringList{QStringLiteral("./--ingrandita")} << false;
}

void TestFattoreIngrandimento::opzione()
{
    QFETCH(QStringList, argomenti);
    QFETCH(bool, chiesto);
    // testi owns the bytes that argv points into, so it is filled completely first and must stay
    // alive and unchanged until Chiesto returns.
    std::vector<QByteArray> testi{QByteArrayLiteral("le-spartelle")};
    for (const QString &a : argomenti)
        testi.push_back(a.toUtf8());
    std::vector<const char *> argv;
    for (const QByteArray &t : testi)
        argv.push_back(t.constData());
    argv.push_back(nullptr);
    QCOMPARE(Ingrandimento::Chiesto(int(testi.size()), argv.data()), chiesto);
    // The program's own name is never taken for the option.
    const char *soloNome[] = {"--ingrandita", nullptr};
    QVERIFY(!Ingrandimento::Chiesto(1, soloNome));
}

void TestFattoreIngrandimento::coprente_data()
{
    QTest::addColumn<QRect>("disponibile");
    QTest::addColumn<double>("rapporto");
    QTest::addColumn<QRect>("attesa");
    QTest::newRow("plain") << QRect(0, 0, 1024, 768) << 1.0 << QRect(0, 0, 1024, 768);
    QTest::newRow("whole factor") << QRect(0, 0, 960, 540) << 2.0 << QRect(0, 0, 960, 540);
    // At about 1.903 device pixels each, 672 logical pixels reach 1279.05 and 673 reach 1280.95,
    // so a fractional ratio adds one column and one row while the corner stays put. A whole ratio
    // lands on pixel edges and adds nothing.
    QTest::newRow("fractional factor") << QRect(0, 0, 672, 538) << 1024.0 / 538 << QRect(0, 0, 673, 539);
    QTest::newRow("below a panel") << QRect(0, 14, 1009, 553) << 1.9 << QRect(0, 14, 1010, 554);
}

void TestFattoreIngrandimento::coprente()
{
    QFETCH(QRect, disponibile);
    QFETCH(double, rapporto);
    QFETCH(QRect, attesa);
    QCOMPARE(Ingrandimento::Coprente(disponibile, rapporto), attesa);
}

void TestFattoreIngrandimento::origine_data()
{
    QTest::addColumn<QSize>("disponibile");
    QTest::addColumn<QSize>("contenuto");
    QTest::addColumn<QPoint>("attesa");
    const QSize area = Twips::AreaDisegnata();
    // Half the spare room, cut down to a whole pixel: (960 - 634) / 2 = 163 and (540 - 519) / 2 =
    // 10.5, hence 10.
    QTest::newRow("title at factor 2 on 1920x1080") << QSize(960, 540) << area << QPoint(163, 10);
    QTest::newRow("exercise below the bar, factor 2") << QSize(960, 540 - 19) << area << QPoint(163, 1);
    QTest::newRow("1366x768 at 1.4275, below the bar") << QSize(956, 538 - 19) << area << QPoint(161, 0);
    QTest::newRow("an odd pixel goes right") << QSize(635, 520) << area << QPoint(0, 0);
    QTest::newRow("exactly the design") << area << area << QPoint(0, 0);
    // Half of 600 - 634 would be -17; the origin is held at 0 so that the content's top left
    // corner stays inside the available area.
    QTest::newRow("smaller than the design") << QSize(600, 400) << area << QPoint(0, 0);
    QTest::newRow("portrait board") << QSize(634, 1127) << area << QPoint(0, 304);
}

void TestFattoreIngrandimento::origine()
{
    QFETCH(QSize, disponibile);
    QFETCH(QSize, contenuto);
    QFETCH(QPoint, attesa);
    const QPoint o = Ingrandimento::Origine(disponibile, contenuto);
    QCOMPARE(o, attesa);
    // Centred: the room left and right (above and below) differs by one
    // pixel at most, whenever the content fits.
    if (contenuto.width() <= disponibile.width())
        QVERIFY(qAbs((disponibile.width() - contenuto.width() - o.x()) - o.x()) <= 1);
    // Height is checked apart from width, because content may fit in one direction only. With 519
    // in 540 the rooms are 10 above and 11 below.
    if (contenuto.height() <= disponibile.height())
        QVERIFY(qAbs((disponibile.height() - contenuto.height() - o.y()) - o.y()) <= 1);
}

QTEST_GUILESS_MAIN(TestFattoreIngrandimento)
#include "TestFattoreIngrandimento.moc"
