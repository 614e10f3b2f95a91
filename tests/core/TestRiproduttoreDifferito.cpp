#include "core/RiproduttoreDifferito.h"
#include "core/Suoni.h"

#include "FileStrani.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// The program's player loads the real one from its module only when asked;
// without the module it is silent and never fails.
class TestRiproduttoreDifferito : public QObject
{
    Q_OBJECT
private slots:
    void moduloMancante_data();
    void moduloMancante();
    void moduloVero();
    void moduloStrano_data();
    void moduloStrano();
};

void TestRiproduttoreDifferito::moduloMancante_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::newRow("no such file") << QStringLiteral("/non/esiste/spartelle_suono");
    // A library that exists but is no sound module: it has no entry point.
    QTest::newRow("not a sound module")
        << QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath(QStringLiteral("libQt6Core.so.6"));
}

void TestRiproduttoreDifferito::moduloStrano_data()
{
    using T = FileStrani::Tipo;
    QTest::addColumn<FileStrani::Tipo>("tipo");
    QTest::newRow("FIFO") << T::Fifo;
    QTest::newRow("link to /dev/zero") << T::DispositivoZero;
    QTest::newRow("folder") << T::Cartella;
    QTest::newRow("symbolic link loop") << T::CicloLink;
}

void TestRiproduttoreDifferito::moduloStrano()
{
    // Something that is no plain file where the module should be (a FIFO
    // would hold the loader in open() for good, and the screen with it):
    // the player stays silent and says why. Run in a child, whose output
    // is read and which cannot hang the test.
    QFETCH(FileStrani::Tipo, tipo);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString modulo = cartella.filePath(QStringLiteral("spartelle_suono"));
    const QString file = cartella.filePath(QStringLiteral("libspartelle_suono.so"));
    QVERIFY(FileStrani::Crea(tipo, file));
    QProcess figlio;
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--prepara"), modulo});
    QVERIFY(figlio.waitForFinished(10000));
    QCOMPARE(figlio.exitCode(), 0);
    const QString detto = QString::fromLocal8Bit(figlio.readAllStandardError());
    QVERIFY2(detto.contains(QStringLiteral("il modulo dei suoni ") + file + QStringLiteral(" non si può leggere")),
             qPrintable(detto));
    QVERIFY2(detto.contains(QStringLiteral("senza suoni")), qPrintable(detto));
}

void TestRiproduttoreDifferito::moduloMancante()
{
    QFETCH(QString, modulo);
    RiproduttoreDifferito r(Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)), modulo);
    QVERIFY(!r.Pronto());
    r.Suona(Suoni::PercorsoErrato(QStringLiteral(SPARTELLE_CARTELLA_PROVA)));
    r.Prepara();
    QVERIFY(!r.Pronto());
}

void TestRiproduttoreDifferito::moduloVero()
{
    RiproduttoreDifferito r(Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)),
                            QStringLiteral(SPARTELLE_MODULO_SUONO));
    // Nothing is loaded until it is asked for.
    QVERIFY(!r.Pronto());
    r.Prepara();
    QVERIFY(r.Pronto());
    r.Prepara();
    QVERIFY(r.Pronto());

    // The first sound prepares the player itself.
    RiproduttoreDifferito subito(Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)),
                                 QStringLiteral(SPARTELLE_MODULO_SUONO));
    subito.Suona(Suoni::PercorsoErrato(QStringLiteral(SPARTELLE_CARTELLA_PROVA)));
    QVERIFY(subito.Pronto());
}

// The child of moduloStrano: prepares a player over the module given, and
// says whether it is ready.
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--prepara") == 0) {
        QCoreApplication app(argc, argv);
        RiproduttoreDifferito r(QStringList(), QString::fromLocal8Bit(argv[2]));
        r.Prepara();
        return r.Pronto() ? 1 : 0;
    }
    QCoreApplication app(argc, argv);
    TestRiproduttoreDifferito prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "TestRiproduttoreDifferito.moc"
