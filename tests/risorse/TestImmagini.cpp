#include <QImage>
#include <QSet>
#include <QTest>

namespace {

const char *const Facce[] = {":/immagini/faccia_ride.xpm", ":/immagini/faccia_triste.xpm",
                             ":/immagini/faccia_sorride.xpm"};

QImage Carica(const QString &percorso) { return QImage(percorso).convertToFormat(QImage::Format_ARGB32); }

// Where the picture is opaque, as one bit per pixel.
QImage Maschera(const QImage &immagine)
{
    QImage m(immagine.size(), QImage::Format_Mono);
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            m.setPixel(x, y, qAlpha(immagine.pixel(x, y)) > 0 ? 1 : 0);
    return m;
}

} // namespace

class TestImmagini : public QObject
{
    Q_OBJECT

private slots:
    void Immagine_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::newRow("cartoon figure") << ":/immagini/figura.xpm";
        QTest::newRow("laughing face") << ":/immagini/faccia_ride.xpm";
        QTest::newRow("sad face") << ":/immagini/faccia_triste.xpm";
        QTest::newRow("smiling face") << ":/immagini/faccia_sorride.xpm";
    }

    // A small icon in 16 colours with a transparent outside: every pixel is
    // either fully opaque in one of at most 16 colours or fully transparent,
    // so it looks the same on every background colour the screens draw.
    void Immagine()
    {
        QFETCH(QString, percorso);
        const QImage immagine = Carica(percorso);
        QVERIFY2(!immagine.isNull(), "not in the resources or unreadable");
        QCOMPARE(immagine.size(), QSize(32, 32));

        QSet<QRgb> colori;
        int opachi = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = immagine.pixel(x, y);
                QVERIFY2(qAlpha(p) == 0 || qAlpha(p) == 255,
                         qPrintable(QString("half-transparent pixel at %1,%2").arg(x).arg(y)));
                if (qAlpha(p) == 255) {
                    colori.insert(p);
                    ++opachi;
                }
            }
        }
        QVERIFY2(colori.size() <= 16, qPrintable(QString("%1 colours").arg(colori.size())));
        // Something is drawn, and it does not fill the square.
        QVERIFY(opachi > 32 * 32 / 4);
        QVERIFY(opachi < 32 * 32);
        for (const QPoint angolo : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QVERIFY2(qAlpha(immagine.pixel(angolo)) == 0,
                     qPrintable(QString("corner %1,%2 is not transparent").arg(angolo.x()).arg(angolo.y())));
    }

    // The laughing face lies over the sad one in the same place; it can hide
    // it only if both have exactly the same outline. The smiling face is the
    // same face too.
    void FacceStessoContorno_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::newRow("sad face") << Facce[1];
        QTest::newRow("smiling face") << Facce[2];
    }

    void FacceStessoContorno()
    {
        QFETCH(QString, percorso);
        const QImage ride = Carica(Facce[0]);
        const QImage altra = Carica(percorso);
        QVERIFY(!ride.isNull() && !altra.isNull());
        QCOMPARE(Maschera(altra), Maschera(ride));
    }

    // Round, not merely shared: the outline looks the same mirrored either
    // way and turned a quarter.
    void ContornoRotondo()
    {
        const QImage m = Maschera(Carica(Facce[0]));
        QCOMPARE(m.mirrored(true, false), m);
        QCOMPARE(m.mirrored(false, true), m);
        QImage trasposta(m.size(), QImage::Format_Mono);
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                trasposta.setPixel(x, y, m.pixelIndex(y, x));
        QCOMPARE(trasposta, m);
    }
};

QTEST_MAIN(TestImmagini)
#include "TestImmagini.moc"
