// Runs the picture generator into a temporary folder and compares what it
// writes with the committed content, file by file.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Contenuti = QStringLiteral(SPARTELLE_CONTENUTI);
const QStringList Cartelle = {QStringLiteral("sino"), QStringLiteral("parti")};

// The files of the generator's folders, as «cartella/nome», sorted.
QStringList Elenco(const QString &radice)
{
    // Folders come in the order of Cartelle and names sorted within each, so two roots with the
    // same files give equal lists. Hidden files are included, so a stray one shows up too.
    QStringList elenco;
    for (const QString &c : Cartelle)
        for (const QString &f : QDir(radice + QLatin1Char('/') + c).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            elenco << c + QLatin1Char('/') + f;
    return elenco;
}

// Another build of libjpeg may encode the same drawing with other bytes; the
// drawing is still the same when the decoded pictures agree to within the
// noise of the encoding.
bool StessoDisegno(const QByteArray &a, const QByteArray &b, QString *perche)
{
    QImage ia, ib;
    if (!ia.loadFromData(a, "JPG") || !ib.loadFromData(b, "JPG")) {
        *perche = QStringLiteral("not a readable JPEG");
        return false;
    }
    // Must come before the loop, which uses the size of ia to index both pictures.
    if (ia.size() != ib.size()) {
        *perche = QStringLiteral("sizes differ");
        return false;
    }
    // Gives both pictures one 32-bit QRgb a pixel, whatever the decoder chose; the casts below
    // depend on it.
    ia = ia.convertToFormat(QImage::Format_RGB32);
    ib = ib.convertToFormat(QImage::Format_RGB32);
    double somma = 0;
    qint64 lontani = 0;
    for (int y = 0; y < ia.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(ia.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(ib.constScanLine(y));
        for (int x = 0; x < ia.width(); ++x) {
            // The largest of the three channel differences, so a change in a single channel is not
            // diluted.
            const int d = qMax(qAbs(qRed(ra[x]) - qRed(rb[x])),
                               qMax(qAbs(qGreen(ra[x]) - qGreen(rb[x])), qAbs(qBlue(ra[x]) - qBlue(rb[x]))));
            somma += d;
            if (d > 32)
                ++lontani;
        }
    }
    const qint64 pixel = qint64(ia.width()) * ia.height();
    const double media = somma / double(pixel);
    *perche = QStringLiteral("mean difference %1, %2 pixels far apart").arg(media).arg(lontani);
    // The mean catches a slight change everywhere, the count a strong change in few places. With
    // 540 x 540 pixels at most 1458 may differ by more than 32: 2000 pixels off by 200 would give
    // a mean of only 1.37, but fail on the count.
    return media <= 2.0 && lontani * 200 <= pixel;
}

QByteArray LeggiTutto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRiproduzioneDisegni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stessiFile();
    void stessiByte_data();
    void stessiByte();

private:
    QTemporaryDir Uscita;
};

// Runs before the other slots, which read what it leaves in Uscita; if it fails, Qt Test skips
// them.
void TestRiproduzioneDisegni::initTestCase()
{
    QVERIFY(Uscita.isValid());
    QProcess generatore;
    generatore.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generatore.start(QStringLiteral(DISEGNI_PROGRAMMA), {Uscita.path()});
    QVERIFY2(generatore.waitForFinished(120000), qPrintable(generatore.errorString()));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(generatore.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generatore.exitCode(), 0);
}

void TestRiproduzioneDisegni::stessiFile() { QCOMPARE(Elenco(Uscita.path()), Elenco(Contenuti)); }

// Rows come from the committed files, so a file that only the generator makes is caught by
// stessiFile alone.
void TestRiproduzioneDisegni::stessiByte_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : Elenco(Contenuti))
        QTest::newRow(qPrintable(f)) << f;
}

void TestRiproduzioneDisegni::stessiByte()
{
    QFETCH(QString, file);
    const QByteArray fatto = LeggiTutto(Uscita.filePath(file));
    const QByteArray committato = LeggiTutto(Contenuti + QLatin1Char('/') + file);
    QVERIFY2(!fatto.isEmpty(), "the generator did not write this file");
    // Only .jpg files get the tolerant comparison; the rest, such as a text list, must match byte
    // for byte.
    if (fatto != committato && file.endsWith(QLatin1String(".jpg"))) {
        QString perche;
        QVERIFY2(StessoDisegno(fatto, committato, &perche), qPrintable(file + QStringLiteral(": ") + perche));
        return;
    }
    QVERIFY2(fatto == committato, qPrintable(QStringLiteral("%1 differs: %2 bytes made, %3 committed")
                                                 .arg(file)
                                                 .arg(fatto.size())
                                                 .arg(committato.size())));
}

QTEST_MAIN(TestRiproduzioneDisegni)
#include "TestRiproduzioneDisegni.moc"
