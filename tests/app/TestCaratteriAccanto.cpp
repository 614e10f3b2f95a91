// The fonts carried beside the program: loaded only where the machine lacks
// their family.
#include "app/CaratteriAccanto.h"

#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each row fills a temporary folder, hands Carica that folder with a list of families to take as
// installed, and compares the count it returns. The list comes from the row, so the fonts on the
// machine don't decide the outcome, though the Liberation files must be there to copy.
class TestCaratteriAccanto : public QObject
{
    Q_OBJECT

private:
    // Gives an empty string when no data folder holds the file; "Bold" looks for
    // fonts/truetype/liberation/LiberationSans-Bold.ttf.
    static QString Liberation(const QString &stile)
    {
        return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                      QStringLiteral("fonts/truetype/liberation/LiberationSans-%1.ttf").arg(stile));
    }

private slots:
    void Carica_data()
    {
        QTest::addColumn<QStringList>("fontDaCopiare");
        QTest::addColumn<QByteArray>("fileGuasto");
        QTest::addColumn<QStringList>("installate");
        QTest::addColumn<int>("attesi");

        const QStringList liberation{QStringLiteral("Regular"), QStringLiteral("Bold")};
        QTest::newRow("famiglia mancante: tutti i suoi file")
            << liberation << QByteArray() << QStringList{"Arial"} << 2;
        // Same two files as the row above; only the added family name turns the expected 2 into 0.
        QTest::newRow("famiglia installata: nessun file")
            << liberation << QByteArray() << QStringList{"Arial", "Liberation Sans"} << 0;
        QTest::newRow("un file che non e' un carattere")
            << QStringList() << QByteArray("RIFF niente") << QStringList() << 0;
        QTest::newRow("cartella vuota") << QStringList() << QByteArray() << QStringList() << 0;
    }

    void Carica()
    {
        QFETCH(QStringList, fontDaCopiare);
        QFETCH(QByteArray, fileGuasto);
        QFETCH(QStringList, installate);
        QFETCH(int, attesi);

        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        for (const QString &stile : fontDaCopiare) {
            const QString origine = Liberation(stile);
            // A missing source font fails the row here, with its reason, instead of showing up
            // later as a wrong count.
            QVERIFY2(!origine.isEmpty(), "Liberation Sans is not installed (fonts-liberation)");
            QVERIFY(QFile::copy(origine, cartella.filePath(QStringLiteral("LiberationSans-%1.ttf").arg(stile))));
        }
        if (!fileGuasto.isEmpty()) {
            // Closed at the end of this block, so the bytes are on disk before Carica reads the
            // folder.
            QFile f(cartella.filePath(QStringLiteral("Guasto.ttf")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fileGuasto);
        }
        QCOMPARE(CaratteriAccanto::Carica(cartella.path(), installate), attesi);
    }

    void CartellaAssente()
    {
        QTemporaryDir cartella;
        // Only the outer folder exists; "caratteri" is never created inside it.
        QCOMPARE(CaratteriAccanto::Carica(cartella.filePath(QStringLiteral("caratteri"))), 0);
    }
};

QTEST_MAIN(TestCaratteriAccanto)
#include "TestCaratteriAccanto.moc"
