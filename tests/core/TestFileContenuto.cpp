// Opening content files: only plain files are read, nothing blocks or reads
// without end, and a file that is there but cannot be read is told apart
// from one that is missing.
#include "FileStrani.h"

#include "core/FileContenuto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(FileContenuto::Esito)

namespace {
bool Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}
} // namespace

class TestFileContenuto : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nonFile_data();
    void nonFile();
    void fileVeri_data();
    void fileVeri();
    void radi_data();
    void radi();

private:
    std::unique_ptr<QTemporaryDir> m_radice;
    QString Cartella() const { return m_radice->filePath(QStringLiteral("suoni")); }
};

void TestFileContenuto::init()
{
    m_radice = std::make_unique<QTemporaryDir>();
    QVERIFY(m_radice->isValid());
    QVERIFY(FileStrani::Apri(m_radice->path()));
    QVERIFY(QDir().mkdir(Cartella()));
    QVERIFY(FileStrani::Apri(Cartella()));
}

void TestFileContenuto::cleanup()
{
    // What a row took away, given back, so that the folder can go.
    FileStrani::Apri(Cartella());
    m_radice.reset();
}

void TestFileContenuto::nonFile_data()
{
    using T = FileStrani::Tipo;
    QTest::addColumn<FileStrani::Tipo>("tipo");
    QTest::newRow("FIFO") << T::Fifo;
    QTest::newRow("link to /dev/zero") << T::DispositivoZero;
    QTest::newRow("link to /dev/urandom") << T::DispositivoCasuale;
    QTest::newRow("folder") << T::Cartella;
    QTest::newRow("symbolic link loop") << T::CicloLink;
    QTest::newRow("no read permission") << T::Illeggibile;
    QTest::newRow("folder that cannot be entered") << T::CartellaIlleggibile;
}

void TestFileContenuto::nonFile()
{
    QFETCH(FileStrani::Tipo, tipo);
    const QString percorso = QDir(Cartella()).filePath(QStringLiteral("no.wav"));
    QVERIFY(FileStrani::Crea(tipo, percorso));
    // In a child without privileges when this runs as root, where the
    // permissions would not count; the other kinds the same way, for one
    // path through the code.
    const int esito = FileStrani::ComeUtenteComune([&] {
        const FileContenuto f = FileContenuto::Leggi(percorso, 1024);
        return int(f.Stato()) + (f.Dati().isEmpty() ? 0 : 16);
    });
    QCOMPARE(esito, int(FileContenuto::Esito::Illeggibile));
    // The check alone, for a file another reader opens, says the same.
    const int controllo = FileStrani::ComeUtenteComune([&] { return int(FileContenuto::Controlla(percorso)); });
    QCOMPARE(controllo, int(FileContenuto::Esito::Illeggibile));
}

void TestFileContenuto::radi_data()
{
    QTest::addColumn<qint64>("dimensione");
    QTest::addColumn<FileContenuto::Esito>("atteso");
    using E = FileContenuto::Esito;
    constexpr qint64 Limite = 32 << 20;
    // Holes that read as zeros: a picture of 2 GB takes no room on the
    // disk, and is turned down on its size alone.
    QTest::newRow("2 GiB, sparse") << (qint64(2) << 30) << E::TroppoGrande;
    QTest::newRow("one byte past the limit, sparse") << Limite + 1 << E::TroppoGrande;
    QTest::newRow("exactly the limit, sparse") << Limite << E::Letto;
}

void TestFileContenuto::radi()
{
    QFETCH(qint64, dimensione);
    QFETCH(FileContenuto::Esito, atteso);
    const QString percorso = QDir(Cartella()).filePath(QStringLiteral("s1.jpg"));
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(dimensione));
    f.close();
    const FileContenuto letto = FileContenuto::Leggi(percorso, 32 << 20);
    QCOMPARE(letto.Stato(), atteso);
    QCOMPARE(letto.Dati().size(), atteso == FileContenuto::Esito::Letto ? dimensione : 0);
    QCOMPARE(FileContenuto::Controlla(percorso), FileContenuto::Esito::Letto);
}

void TestFileContenuto::fileVeri_data()
{
    QTest::addColumn<QByteArray>("contenuto"); // null: no file at all
    QTest::addColumn<QString>("nome");         // what is asked for, under the folder
    QTest::addColumn<qint64>("limite");
    QTest::addColumn<FileContenuto::Esito>("atteso");
    using E = FileContenuto::Esito;
    const QByteArray kilo(1024, 'k');
    QTest::newRow("a plain file") << kilo << "no.wav" << qint64(4096) << E::Letto;
    QTest::newRow("empty") << QByteArray("") << "no.wav" << qint64(4096) << E::Letto;
    QTest::newRow("exactly the limit") << kilo << "no.wav" << qint64(1024) << E::Letto;
    QTest::newRow("one byte past the limit") << kilo << "no.wav" << qint64(1023) << E::TroppoGrande;
    QTest::newRow("larger than its first guess") << QByteArray(3 << 20, 'x') << "no.wav" << qint64(4 << 20) << E::Letto;
    QTest::newRow("through a link") << kilo << "link.wav" << qint64(4096) << E::Letto;
    QTest::newRow("missing") << QByteArray() << "no.wav" << qint64(4096) << E::Mancante;
    QTest::newRow("link to nothing") << QByteArray() << "link.wav" << qint64(4096) << E::Mancante;
    QTest::newRow("folder on the way missing") << kilo << "manca/no.wav" << qint64(4096) << E::Mancante;
    QTest::newRow("a file on the way") << kilo << "no.wav/altro.wav" << qint64(4096) << E::Mancante;
    QTest::newRow("no name") << kilo << QString() << qint64(4096) << E::Mancante;
}

void TestFileContenuto::fileVeri()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, nome);
    QFETCH(qint64, limite);
    QFETCH(FileContenuto::Esito, atteso);
    const QDir d(Cartella());
    if (!contenuto.isNull())
        QVERIFY(Scrivi(d.filePath(QStringLiteral("no.wav")), contenuto));
    QVERIFY(QFile::link(d.filePath(QStringLiteral("no.wav")), d.filePath(QStringLiteral("link.wav"))));

    const FileContenuto f = FileContenuto::Leggi(nome.isEmpty() ? QString() : d.filePath(nome), limite);
    QCOMPARE(f.Stato(), atteso);
    QCOMPARE(f.Dati(), atteso == FileContenuto::Esito::Letto ? contenuto : QByteArray());
}

QTEST_GUILESS_MAIN(TestFileContenuto)
#include "TestFileContenuto.moc"
