/*
 * Checks which sounds IntestazioneWav::Riproducibile accepts, given either as bytes or as a path.
 * The byte cases start from a shipped sound or from chunks assembled by the helpers below, each
 * then damaged or varied in one respect. The path cases end by putting a FIFO, device, folder,
 * link loop or unreadable entry where a sound should be.
 */
#include "FileStrani.h"

#include "suono/IntestazioneWav.h"

#include <QDir>
#include <QTemporaryDir>

#include <QFile>
#include <QTest>

namespace {
// Empty when the file can't be opened, so callers check before building on it.
QByteArray Consegnato()
{
    QFile f(QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/no.wav"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian, as RIFF sizes are: 1000 (0x3E8) becomes E8 03 00 00.
QByteArray U32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

// A WAV file made of the given chunks (each name, then its bytes).
QByteArray Wav(const QList<QPair<QByteArray, QByteArray>> &pezzi)
{
    QByteArray corpo = "WAVE";
    for (const auto &[nome, dati] : pezzi) {
        // The size written leaves out the padding byte: a 7-byte chunk records 7 and takes up 8.
        corpo += nome + U32(quint32(dati.size())) + dati;
        if (dati.size() % 2)
            corpo += '\0';
    }
    // The outer size counts "WAVE" and the chunks, but not the 8 bytes before them.
    return "RIFF" + U32(quint32(corpo.size())) + corpo;
}

// The 16-byte body of a mono format chunk at 22050 Hz. With 16 bits it gives 44100 bytes a second
// and 2 a frame; with 12 bits the integer division gives 33075 and 1.
QByteArray Formato(quint16 codifica, quint16 bit = 16)
{
    QByteArray f;
    const auto u16 = [&f](quint16 v) {
        f += char(v & 0xff);
        f += char(v >> 8);
    };
    u16(codifica);
    u16(1);
    f += U32(22050);
    f += U32(22050 * bit / 8);
    u16(bit / 8);
    u16(bit);
    return f;
}

QByteArray ConDimensioneDati(QByteArray b, quint32 n)
{
    // Finds the first "data" in the bytes and overwrites the four size bytes after the name; b is
    // a copy, so the caller's sound stays whole.
    const qsizetype i = b.indexOf("data");
    b.replace(i + 4, 4, U32(n));
    return b;
}
}

class TestIntestazioneWav : public QObject
{
    Q_OBJECT
private slots:
    void file_data();
    void file();
    void fileSulDisco();
    void nonFile_data();
    void nonFile();
};

void TestIntestazioneWav::file_data()
{
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<bool>("riproducibile");

    const QByteArray buono = Consegnato();
    QVERIFY(!buono.isEmpty());
    const QByteArray campioni(200, '\x10');
    QTest::newRow("shipped sound") << buono << true;
    QTest::newRow("made here") << Wav({{"fmt ", Formato(1)}, {"data", campioni}}) << true;
    // A reader that stepped by the bare sizes 7 and 3 would land on the padding and miss the next
    // chunk's name.
    QTest::newRow("other chunks first, odd sizes padded")
        << Wav({{"LIST", QByteArray(7, 'x')}, {"fmt ", Formato(1)}, {"fact", QByteArray(3, 'y')}, {"data", campioni}})
        << true;
    QTest::newRow("anything after the data") << buono + QByteArray(100, 'z') << true;

    // Cutting leaves the sizes in the headers as they were, so they promise more bytes than
    // remain.
    QTest::newRow("cut in half") << buono.left(buono.size() / 2) << false;
    QTest::newRow("one byte short") << buono.left(buono.size() - 1) << false;
    QTest::newRow("header only") << buono.left(44) << false;
    QTest::newRow("data size 0xFFFFFFFF") << ConDimensioneDati(buono, 0xFFFFFFFFu) << false;
    QTest::newRow("empty data") << Wav({{"fmt ", Formato(1)}, {"data", {}}}) << false;
    QTest::newRow("MPEG layer 3") << Wav({{"fmt ", Formato(0x55)}, {"data", campioni}}) << false;
    QTest::newRow("float samples") << Wav({{"fmt ", Formato(3, 32)}, {"data", campioni}}) << false;
    QTest::newRow("12-bit samples") << Wav({{"fmt ", Formato(1, 12)}, {"data", campioni}}) << false;
    QTest::newRow("data before format") << Wav({{"data", campioni}, {"fmt ", Formato(1)}}) << false;
    QTest::newRow("no data") << Wav({{"fmt ", Formato(1)}}) << false;
    // Wav records the size as 10, so the chunk itself is consistent but too small for the 16 bytes
    // of format fields.
    QTest::newRow("format cut short") << Wav({{"fmt ", Formato(1).left(10)}, {"data", campioni}}) << false;
    // The last chunk claims 1000 bytes and none follow its header.
    QTest::newRow("a chunk running past the end") << Wav({{"fmt ", Formato(1)}}) + "LIST" + U32(1000) << false;
    QTest::newRow("zero bytes") << QByteArray() << false;
    QTest::newRow("not RIFF") << "RIFX" + buono.mid(4) << false;
    QTest::newRow("not WAVE") << buono.left(8) + "AVI " + buono.mid(12) << false;
}

void TestIntestazioneWav::file()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, riproducibile);
    QCOMPARE(IntestazioneWav::Riproducibile(contenuto), riproducibile);
}

void TestIntestazioneWav::fileSulDisco()
{
    QVERIFY(IntestazioneWav::Riproducibile(QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/si1.wav")));
    QVERIFY(!IntestazioneWav::Riproducibile(QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/manca.wav")));
    QVERIFY(!IntestazioneWav::Riproducibile(QStringLiteral(SPARTELLE_SORGENTI "/content/suoni")));
}

void TestIntestazioneWav::nonFile_data()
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

void TestIntestazioneWav::nonFile()
{
    // In place of a sound: turned down at once, without blocking on the
    // FIFO or reading the device without end.
    QFETCH(FileStrani::Tipo, tipo);
    QTemporaryDir radice;
    QVERIFY(FileStrani::Apri(radice.path()));
    const QString suoni = radice.filePath(QStringLiteral("suoni"));
    QVERIFY(QDir().mkdir(suoni));
    QVERIFY(FileStrani::Apri(suoni));
    const QString percorso = QDir(suoni).filePath(QStringLiteral("no.wav"));
    // The path first holds a playable sound, so the test fails if Crea leaves it unchanged.
    QVERIFY(QFile::copy(QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/no.wav"), percorso));
    QVERIFY(FileStrani::Crea(tipo, percorso));
    const int esito = FileStrani::ComeUtenteComune([&] { return IntestazioneWav::Riproducibile(percorso) ? 1 : 0; });
    // Comes before the comparison because a failing QCOMPARE returns at once and would skip it.
    FileStrani::Apri(suoni);
    QCOMPARE(esito, 0);
}

QTEST_APPLESS_MAIN(TestIntestazioneWav)
#include "TestIntestazioneWav.moc"
