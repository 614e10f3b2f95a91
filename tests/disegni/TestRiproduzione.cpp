// Runs the picture generator into a temporary folder and compares what it
// writes with the committed content, file by file.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Contenuti = QStringLiteral(SPARTELLE_CONTENUTI);
// Only these two folders are compared. Their order here is also the order of the lists, which are
// sorted by name within each folder.
const QStringList Cartelle = { QStringLiteral("sino"), QStringLiteral("parti") };

// The files of the generator's folders, as «cartella/nome», sorted.
QStringList Elenco(const QString &radice)
{
    QStringList elenco;
    for (const QString &c : Cartelle)
        for (const QString &f : QDir(radice + QLatin1Char('/') + c).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            elenco << c + QLatin1Char('/') + f;
    return elenco;
}

// A file that cannot be opened and an empty one both come back as an empty array, so the caller
// cannot tell them apart.
QByteArray LeggiTutto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRiproduzione : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stessiFile();
    void stessiByte_data();
    void stessiByte();

private:
    // Filled once by initTestCase and read by the other tests; the folder is deleted with this
    // object.
    QTemporaryDir Uscita;
};

// Qt Test runs this before the other tests and skips them if it fails, so nothing is compared
// against a half-written folder.
void TestRiproduzione::initTestCase()
{
    QVERIFY(Uscita.isValid());
    QProcess generatore;
    generatore.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generatore.start(QStringLiteral(DISEGNI_PROGRAMMA), { Uscita.path() });
    // Also returns false when the program cannot be started, and the error text then says so. The
    // limit is two minutes, in milliseconds.
    QVERIFY2(generatore.waitForFinished(120000), qPrintable(generatore.errorString()));
    QCOMPARE(generatore.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generatore.exitCode(), 0);
}

void TestRiproduzione::stessiFile()
{
    // Comparing both lists catches files that the generator adds as well as those it leaves out;
    // the byte test below goes through the committed ones only.
    QCOMPARE(Elenco(Uscita.path()), Elenco(Contenuti));
}

void TestRiproduzione::stessiByte_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : Elenco(Contenuti))
        QTest::newRow(qPrintable(f)) << f;
}

void TestRiproduzione::stessiByte()
{
    QFETCH(QString, file);
    const QByteArray fatto = LeggiTutto(Uscita.filePath(file));
    const QByteArray committato = LeggiTutto(Contenuti + QLatin1Char('/') + file);
    // Checked first, so that a missing file is reported as such and not as a difference in
    // content.
    QVERIFY2(!fatto.isEmpty(), "the generator did not write this file");
    QVERIFY2(fatto == committato, qPrintable(QStringLiteral("%1 differs: %2 bytes made, %3 committed")
                                                .arg(file).arg(fatto.size()).arg(committato.size())));
}

QTEST_MAIN(TestRiproduzione)
#include "TestRiproduzione.moc"
