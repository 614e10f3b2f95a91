/*
 * Reads the bundled pictures through ImmagineIncorporata and through QImage's own format detection
 * and demands identical pixels, then checks that a repeated request shares its pixmap and that an
 * unknown resource gives a null one.
 */
#include "frame/ImmagineIncorporata.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

// The built-in pictures read with Qt's own reader for their format give
// what the general reader gives, once per run.
class TestImmagineIncorporata : public QObject
{
    Q_OBJECT
private slots:
    void comeIlLettoreGenerale_data();
    void comeIlLettoreGenerale();
    void decodificataUnaVolta();
    void mancante();
};

void TestImmagineIncorporata::comeIlLettoreGenerale_data()
{
    QTest::addColumn<QString>("risorsa");
    for (const char *nome : {"figura", "faccia_ride", "faccia_triste", "faccia_sorride"})
        QTest::newRow(nome) << QStringLiteral(":/immagini/%1.xpm").arg(QLatin1String(nome));
}

void TestImmagineIncorporata::comeIlLettoreGenerale()
{
    QFETCH(QString, risorsa);
    const QImage atteso(risorsa);
    // Without this a misspelt resource name would pass: two null images compare equal.
    QVERIFY(!atteso.isNull());
    const QImage letto = ImmagineIncorporata(risorsa).toImage();
    QCOMPARE(letto.size(), atteso.size());
    // QImage's comparison counts images of different formats as unequal, so both are brought to
    // one.
    QCOMPARE(letto.convertToFormat(QImage::Format_ARGB32), atteso.convertToFormat(QImage::Format_ARGB32));
}

void TestImmagineIncorporata::decodificataUnaVolta()
{
    const QString risorsa = QStringLiteral(":/immagini/faccia_ride.xpm");
    // Equal keys mean both calls returned the same shared pixmap.
    QCOMPARE(ImmagineIncorporata(risorsa).cacheKey(), ImmagineIncorporata(risorsa).cacheKey());
}

void TestImmagineIncorporata::mancante()
{
    QVERIFY(ImmagineIncorporata(QStringLiteral(":/immagini/non_esiste.xpm")).isNull());
}

QTEST_MAIN(TestImmagineIncorporata)
#include "TestImmagineIncorporata.moc"
