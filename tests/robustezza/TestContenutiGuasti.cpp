// Damaged installs: content folders with a folder missing, pictures and
// sounds that are empty, cut short or noise, a sound that is not PCM,
// pictures that are not JPEGs or claim a huge size, and lists of drawings
// that are empty, short, huge, binary or wrong. Whatever the damage, the
// program neither crashes nor hangs, does what the screens promise (a
// warning and back to the menu; only pictures that show; silence), and
// writes nothing into the folder.
#include "Banco.h"
#include "FileStrani.h"
#include "ImmaginiGuaste.h"
#include "ProgrammaVero.h"

#include "app/FormMenu.h"
#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <unistd.h>

namespace {
using Guasto = std::function<bool(const QString &cartella)>;

// Every file under "cartella": its path, size, time of last change and a
// hash of its bytes, so that any write shows.
QStringList Elenco(const QString &cartella)
{
    // Folders get a line too, with an empty hash. A folder's time of change moves when an entry is
    // created or removed in it, so a file written and deleted again still shows. Without
    // QDir::System, Qt leaves out FIFOs and broken links, so the rows that plant them list what
    // lies around them.
    QStringList righe;
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        QByteArray hash;
        // isFile() follows links, so a link to a device such as /dev/zero is listed but not read;
        // readAll() on it would not end.
        if (fi.isFile()) {
            QFile f(p);
            if (f.open(QIODevice::ReadOnly))
                hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        righe << QStringLiteral("%1 %2 %3 %4")
                     .arg(QDir(cartella).relativeFilePath(p))
                     .arg(fi.size())
                     .arg(fi.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(hash));
    }
    // QDirIterator promises no order, and the two listings are compared line by line.
    righe.sort();
    return righe;
}

// Recursive, and stops at the first failure. QFile::copy() does not overwrite, so "a" has to be a
// new folder. Hidden entries are not copied, because the filter does not ask for them.
bool Copia(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    for (const QFileInfo &fi : QDir(da).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString dest = QDir(a).filePath(fi.fileName());
        // Both branches are negated, so a true condition means this entry failed.
        if (fi.isDir() ? !Copia(fi.filePath(), dest) : !QFile::copy(fi.filePath(), dest))
            return false;
    }
    return true;
}

// Creates the file if it is not there. Empty data succeeds as well: write() returns 0, which
// equals the size, and Truncate has already emptied the file.
bool Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}

// A file that cannot be opened and an empty one both give an empty array; callers cannot tell them
// apart.
QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same size and seed give the same bytes in every run, so a failing row can be repeated.
// bounded(256) yields 0 to 255, the full range of a byte.
QByteArray Rumore(qsizetype n, quint32 seme)
{
    QRandomGenerator g(seme);
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(g.bounded(256));
    return b;
}

// Each file of "sottocartella" with the given extension replaced by "cambia(old bytes)".
Guasto OgniFile(const QString &sottocartella, const QString &estensione,
                std::function<QByteArray(const QByteArray &)> cambia)
{
    // Captured by value: the function is built in guasti_data() and runs later in guasti(), when
    // these parameters are gone.
    return [=](const QString &cartella) {
        const QDir d(QDir(cartella).filePath(sottocartella));
        const QStringList file = d.entryList({QStringLiteral("*.") + estensione}, QDir::Files);
        // Nothing to damage counts as a failure, otherwise the row would go on to test a whole
        // folder.
        if (file.isEmpty())
            return false;
        // The argument is evaluated before the call, so the old bytes are in memory before Scrivi
        // truncates the same file.
        for (const QString &nome : file)
            if (!Scrivi(d.filePath(nome), cambia(Leggi(d.filePath(nome)))))
                return false;
        return true;
    };
}

// Only some files of "sottocartella" replaced: the others stay whole and load.
Guasto AlcuniFile(const QString &sottocartella, const QStringList &nomi,
                  std::function<QByteArray(const QByteArray &)> cambia)
{
    // The names are not looked up first: one that does not exist would be read as empty and then
    // created by Scrivi, so "nomi" must match the shipped files.
    return [=](const QString &cartella) {
        const QDir d(QDir(cartella).filePath(sottocartella));
        for (const QString &nome : nomi)
            if (!Scrivi(d.filePath(nome), cambia(Leggi(d.filePath(nome)))))
                return false;
        return true;
    };
}

// Every JPEG of "sottocartella" but "tranne" rewritten by "rifai(its path)".
Guasto TuttiTranne(const QString &sottocartella, const QString &tranne, std::function<bool(const QString &)> rifai)
{
    // An empty "tranne" matches no file name, so every JPEG is rewritten and none is left whole.
    // "rifai" works in place on the path and returns false if it could not do the damage.
    return [=](const QString &cartella) {
        const QDir d(QDir(cartella).filePath(sottocartella));
        const QStringList file = d.entryList({QStringLiteral("*.jpg")}, QDir::Files);
        for (const QString &nome : file)
            if (nome != tranne && !rifai(d.filePath(nome)))
                return false;
        return !file.isEmpty();
    };
}

// removeRecursively() also returns true when the folder does not exist, so a misspelt name would
// leave the copy whole without failing here.
Guasto Togli(const QString &sottocartella)
{
    return [=](const QString &cartella) { return QDir(QDir(cartella).filePath(sottocartella)).removeRecursively(); };
}

// "nuova" gets the bytes of the copied list and returns the new ones. Changes do not add up
// between rows, since guasti() makes a fresh copy for each.
Guasto Lista(std::function<QByteArray(const QByteArray &consegnata)> nuova)
{
    return [=](const QString &cartella) {
        const QString p = QDir(cartella).filePath(QStringLiteral("parti/lista.txt"));
        return Scrivi(p, nuova(Leggi(p)));
    };
}

// The shipped list with record "n" (from 1) replaced.
QByteArray ConRecord(const QByteArray &lista, int n, const QByteArray &record)
{
    // Counts lines, so it holds while every record takes one line and nothing comes before the
    // first: n = 3 replaces righe[2]. "n" must not exceed the number of lines. A newline at the
    // end survives, because split() gives an empty last element that join() puts back.
    QList<QByteArray> righe = lista.split('\n');
    righe[n - 1] = record;
    return righe.join('\n');
}

// "nomi" of "sottocartella" replaced by something that is no file to read.
Guasto Strani(const QString &sottocartella, const QStringList &nomi, FileStrani::Tipo tipo)
{
    // Stops at the first name that fails, and guasti() then fails the row at once instead of
    // testing a half-damaged folder.
    return [=](const QString &cartella) {
        const QDir d(QDir(cartella).filePath(sottocartella));
        for (const QString &nome : nomi)
            if (!FileStrani::Crea(tipo, d.filePath(nome)))
                return false;
        return true;
    };
}

// Every JPEG of "sottocartella" but "tranne" replaced the same way.
Guasto StraniTranne(const QString &sottocartella, const QString &tranne, FileStrani::Tipo tipo)
{
    // The names are collected when the damage is done, from the copy itself, and before the first
    // replacement. Strani() only builds a function; the second pair of parentheses runs it on this
    // folder.
    return [=](const QString &cartella) {
        const QDir d(QDir(cartella).filePath(sottocartella));
        QStringList nomi = d.entryList({QStringLiteral("*.jpg")}, QDir::Files);
        nomi.removeAll(tranne);
        return !nomi.isEmpty() && Strani(sottocartella, nomi, tipo)(cartella);
    };
}

// Damage that only permissions make, which root reads through.
const char *const SoloSenzaPrivilegi = "parti: the folder cannot be entered";

// Funziona: the exercise opens without a warning and counts its answers. Avviso: no exercise
// opens, the menu stays, and one warning appears at each visit.
enum class Atteso { Funziona, Avviso };
}
// Lets addColumn() and QFETCH carry these types. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Guasto)
Q_DECLARE_METATYPE(Atteso)

class TestContenutiGuasti : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each row, also when a check failed and guasti() returned early.
    // Without it a window left open would break the next row, which expects exactly one visible
    // screen.
    void cleanup();
    void guasti_data();
    void guasti();
};

void TestContenutiGuasti::cleanup() { Banco::ChiudiTutto(); }

void TestContenutiGuasti::guasti_data()
{
    // Each row below streams five values in the order of these columns, and Qt Test checks their
    // types only at run time. "schermo" picks the exercise: guasti() handles 1 (Form1, pictures
    // from sino), 2 (Form2, pictures and list from parti) and 5 (Form5, where it checks no
    // picture, used for the sounds).
    QTest::addColumn<Guasto>("guasto");
    QTest::addColumn<int>("schermo");
    QTest::addColumn<Atteso>("atteso");
    // For a screen that works with one picture left: that picture, which
    // every question shows (empty: any picture).
    QTest::addColumn<QString>("unica");
    // For a warning: a piece of its text.
    QTest::addColumn<QString>("avviso");

    // One success sound and the failure sound damaged, the other three whole.
    const QStringList dueSuoni{QStringLiteral("si2.wav"), QStringLiteral("no.wav")};
    // Integer division: 101 bytes leave the first 50.
    const auto troncato = [](const QByteArray &b) { return b.left(b.size() / 2); };
    const auto vuoto = [](const QByteArray &) { return QByteArray(); };
    // Keeps the size of the file and uses it as the seed too, so files of different sizes get
    // different noise, the same in every run.
    const auto rumore = [](const QByteArray &b) { return Rumore(b.size(), quint32(b.size())); };
    const QString sinoGuasta = QStringLiteral("Le figure della cartella sino mancano o sono danneggiate");
    const QString partiGuasta = QStringLiteral("Le figure della cartella parti mancano o sono danneggiate");

    QTest::newRow("suoni missing") << Togli(QStringLiteral("suoni")) << 5 << Atteso::Funziona << QString() << QString();
    QTest::newRow("sino missing") << Togli(QStringLiteral("sino")) << 1 << Atteso::Avviso << QString() << sinoGuasta;
    // With the whole folder gone the warning names the list, not the pictures: the rows with bad
    // pictures and a good list expect the other text.
    QTest::newRow("parti missing") << Togli(QStringLiteral("parti")) << 2 << Atteso::Avviso << QString()
                                   << QStringLiteral("Manca il file parti/lista.txt");

    QTest::newRow("sino: zero-byte JPEGs") << OgniFile(QStringLiteral("sino"), QStringLiteral("jpg"), vuoto) << 1
                                           << Atteso::Avviso << QString() << sinoGuasta;
    // A JPEG cut in half still decodes, its lower part grey.
    QTest::newRow("sino: truncated JPEGs") << OgniFile(QStringLiteral("sino"), QStringLiteral("jpg"), troncato) << 1
                                           << Atteso::Funziona << QString() << QString();
    QTest::newRow("sino: random-byte JPEGs") << OgniFile(QStringLiteral("sino"), QStringLiteral("jpg"), rumore) << 1
                                             << Atteso::Avviso << QString() << sinoGuasta;
    QTest::newRow("parti: zero-byte JPEGs") << OgniFile(QStringLiteral("parti"), QStringLiteral("jpg"), vuoto) << 2
                                            << Atteso::Avviso << QString() << partiGuasta;
    QTest::newRow("parti: truncated JPEGs") << OgniFile(QStringLiteral("parti"), QStringLiteral("jpg"), troncato) << 2
                                            << Atteso::Funziona << QString() << QString();
    QTest::newRow("parti: random-byte JPEGs") << OgniFile(QStringLiteral("parti"), QStringLiteral("jpg"), rumore) << 2
                                              << Atteso::Avviso << QString() << partiGuasta;
    // Pictures that are too large or not JPEGs are never decoded: one picture
    // left whole, and every question shows it.
    QTest::newRow("sino: all but s7 PNGs whose header claims 20000 x 20000")
        << TuttiTranne(QStringLiteral("sino"), QStringLiteral("s7.jpg"),
                       [](const QString &p) { return ImmaginiGuaste::Png(p, 20000, 20000); })
        << 1 << Atteso::Funziona << QStringLiteral("sino/s7.jpg") << QString();
    // A valid JPEG that would decode: only its width is unusual. At 50,000 pixels it is small in
    // area and in bytes, so a check on the total size alone would let it through.
    QTest::newRow("sino: all but n7 JPEGs of 5000 x 10")
        << TuttiTranne(QStringLiteral("sino"), QStringLiteral("n7.jpg"),
                       [](const QString &p) {
                           QImage img(5000, 10, QImage::Format_RGB32);
                           img.fill(Qt::white);
                           return img.save(p, "JPG");
                       })
        << 1 << Atteso::Funziona << QStringLiteral("sino/n7.jpg") << QString();
    // The picture is decoded into memory before save() overwrites the same path. The explicit
    // "PNG" decides the format, not the .jpg suffix, so the content and the name disagree. A null
    // image means the source could not be read, and fails the damage.
    QTest::newRow("parti: all but 7 PNGs called .jpg")
        << TuttiTranne(QStringLiteral("parti"), QStringLiteral("7.jpg"),
                       [](const QString &p) {
                           QImage img(QImage(p).convertToFormat(QImage::Format_RGB32));
                           return !img.isNull() && img.save(p, "PNG");
                       })
        << 2 << Atteso::Funziona << QStringLiteral("parti/7.jpg") << QString();
    QTest::newRow("parti: JPEG headers claiming 20000 x 20000") << TuttiTranne(
        QStringLiteral("parti"), QString(), [](const QString &p) { return ImmaginiGuaste::Jpeg(p, 20000, 20000); })
                                                                << 2 << Atteso::Avviso << QString() << partiGuasta;

    QTest::newRow("suoni: zero-byte WAVs")
        << AlcuniFile(QStringLiteral("suoni"), dueSuoni, vuoto) << 5 << Atteso::Funziona << QString() << QString();
    QTest::newRow("suoni: truncated WAVs")
        << AlcuniFile(QStringLiteral("suoni"), dueSuoni, troncato) << 5 << Atteso::Funziona << QString() << QString();
    // In a WAV with a 16-byte "fmt " body and no extra chunks, the header takes 12 + 24 + 8 = 44
    // bytes. What is left still announces samples that are no longer there.
    QTest::newRow("suoni: header only") << AlcuniFile(QStringLiteral("suoni"), dueSuoni,
                                                      [](const QByteArray &b) { return b.left(44); })
                                        << 5 << Atteso::Funziona << QString() << QString();
    QTest::newRow("suoni: random-byte WAVs")
        << AlcuniFile(QStringLiteral("suoni"), dueSuoni, rumore) << 5 << Atteso::Funziona << QString() << QString();
    // The format tag of the "fmt " chunk says MPEG layer 3 over PCM samples.
    QTest::newRow("suoni: WAVs that are not PCM") << AlcuniFile(QStringLiteral("suoni"), dueSuoni, [](QByteArray b) {
        // The chunk name and its size take 4 bytes each, so the tag is at offset 8, low byte
        // first: 0x55, 0x00. The test on fmt + 10 keeps both writes inside the array.
        const qsizetype fmt = b.indexOf("fmt ");
        if (fmt >= 0 && fmt + 10 <= b.size()) {
            b[fmt + 8] = char(0x55);
            b[fmt + 9] = 0;
        }
        return b;
    }) << 5 << Atteso::Funziona << QString() << QString();
    QTest::newRow("suoni: huge data size") << AlcuniFile(QStringLiteral("suoni"), dueSuoni,
                                                         [](QByteArray b) {
                                                             // The size follows the name, at offsets 4 to 7. Four
                                                             // 0xff bytes claim 4,294,967,295 bytes of samples,
                                                             // the most the field can hold, far beyond the end of
                                                             // the file.
                                                             const qsizetype data = b.indexOf("data");
                                                             for (int i = 4; i < 8 && data >= 0; ++i)
                                                                 b[data + i] = char(0xff);
                                                             return b;
                                                         })
                                           << 5 << Atteso::Funziona << QString() << QString();

    QTest::newRow("lista.txt empty") << Lista([](const QByteArray &) { return QByteArray(); }) << 2 << Atteso::Avviso
                                     << QString() << QStringLiteral("è vuoto");
    // Cuts just before record 41, so 40 records remain, as the warning says. This relies on "41,"
    // not occurring in the earlier records.
    QTest::newRow("lista.txt short") << Lista([](const QByteArray &b) { return b.left(b.indexOf("41,")); }) << 2
                                     << Atteso::Avviso << QString() << QStringLiteral("finisce alla riga 40");
    // Only the first 80 records count; the 9,920 after them are never read.
    QTest::newRow("lista.txt with 10,000 records") << Lista([](const QByteArray &b) {
        // The added records look like "81,-81,x": a negative numerator and a denominator that is
        // no number. If they were read the list would be refused, so a screen that works shows
        // they were not. The shipped list must end with a newline, or the first would be glued to
        // record 80.
        QByteArray l = b;
        for (int i = 81; i <= 10000; ++i)
            l += QByteArray::number(i) + ",-" + QByteArray::number(i) + ",x\n";
        return l;
    }) << 2 << Atteso::Funziona << QString() << QString();
    // 900 * 1024 is 921,600 bytes, which keeps the list under the 1 MB limit of a later row. It is
    // therefore read, and a label of this length is accepted, while the next row expects a
    // numerator of the same length to be refused.
    QTest::newRow("lista.txt with a 900 kB label")
        << Lista([](const QByteArray &b) { return ConRecord(b, 1, QByteArray(900 * 1024, 'a') + ",1,2"); }) << 2
        << Atteso::Funziona << QString() << QString();
    QTest::newRow("lista.txt with a 900 kB numerator")
        << Lista([](const QByteArray &b) { return ConRecord(b, 1, "1," + QByteArray(900 * 1024, '7') + ",2"); }) << 2
        << Atteso::Avviso << QString() << QStringLiteral("troppo grande");
    // Larger than any list of 80 drawings: never read whole.
    QTest::newRow("lista.txt of 2 MB on one line")
        << Lista([](const QByteArray &b) { return QByteArray(b).replace('\n', ',') + QByteArray(2 << 20, '1'); }) << 2
        << Atteso::Avviso << QString() << QStringLiteral("è più grande di 1 MB");
    // The length is given because the literal holds a NUL: t, r, NUL, e, comma, 1, comma, 3 make 8
    // bytes. Without it QByteArray would stop after "tr".
    QTest::newRow("lista.txt with a NUL in a label")
        << Lista([](const QByteArray &b) { return ConRecord(b, 3, QByteArray("tr\0e,1,3", 8)); }) << 2
        << Atteso::Funziona << QString() << QString();
    // The literal is in two pieces because "\02" would be read as a single octal escape; apart,
    // they give 1, NUL, 2. The 7 bytes are the whole record. The warning must show the NUL as
    // U+FFFD, not end the text there.
    QTest::newRow("lista.txt with a NUL in a numerator") << Lista([](const QByteArray &b) {
        return ConRecord(b, 3,
                         QByteArray("3,1\0"
                                    "2,3",
                                    7));
    }) << 2 << Atteso::Avviso << QString() << QStringLiteral("(«1\uFFFD2») non è un numero intero.");
    // The fixed seed matters here: other bytes might be refused for another reason, with another
    // text.
    QTest::newRow("lista.txt binary") << Lista([](const QByteArray &) { return Rumore(4096, 7); }) << 2
                                      << Atteso::Avviso << QString() << QStringLiteral("danneggiato");
    // The quote is opened and not closed, so the commas and line ends after it would belong to the
    // field.
    QTest::newRow("lista.txt unbalanced quotes")
        << Lista([](const QByteArray &b) { return ConRecord(b, 5, "\"cinque,1,5"); }) << 2 << Atteso::Avviso
        << QString() << QStringLiteral("virgolette");
    // 32768 is one more than the largest signed 16-bit number, 32767.
    QTest::newRow("lista.txt numerator out of range")
        << Lista([](const QByteArray &b) { return ConRecord(b, 9, "9,32768,4"); }) << 2 << Atteso::Avviso << QString()
        << QStringLiteral("troppo grande");
    // This one does not fit a signed 64-bit integer either, so the conversion itself overflows;
    // the warning must still say too large, not that it is no number.
    QTest::newRow("lista.txt denominator out of range")
        << Lista([](const QByteArray &b) { return ConRecord(b, 9, "9,1,99999999999999999999"); }) << 2 << Atteso::Avviso
        << QString() << QStringLiteral("troppo grande");
    QTest::newRow("lista.txt negative") << Lista([](const QByteArray &b) { return ConRecord(b, 12, "12,-3,4"); }) << 2
                                        << Atteso::Avviso << QString() << QStringLiteral("negativo");
    // Things that are no files: nothing blocks in open(), nothing is read
    // without end, and what is there is not called missing.
    using T = FileStrani::Tipo;
    const QString illeggibile = QStringLiteral("Il file parti/lista.txt non si può leggere");
    QTest::newRow("lista.txt is a FIFO") << Strani(QStringLiteral("parti"), {QStringLiteral("lista.txt")}, T::Fifo) << 2
                                         << Atteso::Avviso << QString() << illeggibile;
    QTest::newRow("lista.txt links to /dev/urandom")
        << Strani(QStringLiteral("parti"), {QStringLiteral("lista.txt")}, T::DispositivoCasuale) << 2 << Atteso::Avviso
        << QString() << illeggibile;
    // Following the loop fails, so a plain test for existence answers no, as for a missing file.
    // The expected text tells the two apart.
    QTest::newRow("lista.txt is a symbolic link loop")
        << Strani(QStringLiteral("parti"), {QStringLiteral("lista.txt")}, T::CicloLink) << 2 << Atteso::Avviso
        << QString() << illeggibile;
    // The tag is the shared constant because guasti() compares the current row with it to skip
    // this one as root.
    QTest::newRow(SoloSenzaPrivilegi) << Strani(QStringLiteral("parti"), {QStringLiteral("lista.txt")},
                                                T::CartellaIlleggibile)
                                      << 2 << Atteso::Avviso << QString() << illeggibile;
    QTest::newRow("sino: all but s7 FIFOs") << StraniTranne(QStringLiteral("sino"), QStringLiteral("s7.jpg"), T::Fifo)
                                            << 1 << Atteso::Funziona << QStringLiteral("sino/s7.jpg") << QString();
    QTest::newRow("sino: all but n3 links to /dev/zero")
        << StraniTranne(QStringLiteral("sino"), QStringLiteral("n3.jpg"), T::DispositivoZero) << 1 << Atteso::Funziona
        << QStringLiteral("sino/n3.jpg") << QString();
    QTest::newRow("sino: every picture a FIFO")
        << StraniTranne(QStringLiteral("sino"), QString(), T::Fifo) << 1 << Atteso::Avviso << QString() << sinoGuasta;
    QTest::newRow("parti: all but 7 FIFOs") << StraniTranne(QStringLiteral("parti"), QStringLiteral("7.jpg"), T::Fifo)
                                            << 2 << Atteso::Funziona << QStringLiteral("parti/7.jpg") << QString();
    QTest::newRow("suoni: no.wav a FIFO") << Strani(QStringLiteral("suoni"), {QStringLiteral("no.wav")}, T::Fifo) << 5
                                          << Atteso::Funziona << QString() << QString();
    QTest::newRow("suoni: no.wav links to /dev/zero")
        << Strani(QStringLiteral("suoni"), {QStringLiteral("no.wav")}, T::DispositivoZero) << 5 << Atteso::Funziona
        << QString() << QString();
    // Unlike the rows with "dueSuoni", no whole sound is left, so right and wrong answers alike
    // must go on in silence.
    QTest::newRow("suoni: every sound links to /dev/urandom")
        << Strani(QStringLiteral("suoni"),
                  {QStringLiteral("si1.wav"), QStringLiteral("si2.wav"), QStringLiteral("si3.wav"),
                   QStringLiteral("si4.wav"), QStringLiteral("no.wav")},
                  T::DispositivoCasuale)
        << 5 << Atteso::Funziona << QString() << QString();
    // The lambda is wrapped in Guasto because operator<< takes the type of its argument, which
    // must be that of the column. The file goes first, since mkdir() fails while the name is
    // taken.
    QTest::newRow("lista.txt is a folder") << Guasto([](const QString &cartella) {
        const QString p = QDir(cartella).filePath(QStringLiteral("parti/lista.txt"));
        return QFile::remove(p) && QDir().mkdir(p);
    }) << 2 << Atteso::Avviso << QString() << QStringLiteral("non si può leggere");
}

void TestContenutiGuasti::guasti()
{
    QFETCH(Guasto, guasto);
    QFETCH(int, schermo);
    QFETCH(Atteso, atteso);
    QFETCH(QString, unica);
    QFETCH(QString, avviso);

    // QByteArray on one side makes == compare the characters; two plain pointers would compare
    // addresses.
    if (QTest::currentDataTag() == QByteArray(SoloSenzaPrivilegi) && ::geteuid() == 0)
        QSKIP("as root the folder's permissions do not stop reading; lista_figure checks this case as an "
              "ordinary user");
    // Declared before the program, so it outlives it, and is deleted with its content when the
    // function ends.
    QTemporaryDir radice;
    QVERIFY(radice.isValid());
    const QString cartella = radice.filePath(QStringLiteral("le-spartelle"));
    QVERIFY(Copia(QStringLiteral(SPARTELLE_CARTELLA_PROVA), cartella));
    QVERIFY(guasto(cartella));
    // Taken after the damage and before the program starts, so only the program's own changes can
    // differ. It covers the parent folder, so a file written beside the content folder shows too.
    const QStringList primaDelProgramma = Elenco(radice.path());

    {
        // The block ends the program's life before the second listing, so anything written while
        // it shuts down is caught as well.
        ProgrammaVero programma(cartella, 31);
        // Two visits: the list is read again on every entry.
        for (int visita = 0; visita < 2; ++visita) {
            FormEsercizio *f = programma.ApriEsercizio(schermo);
            const QList<QWidget *> aperti = Banco::SchermiVisibili();
            QCOMPARE(aperti.size(), 1);
            if (atteso == Atteso::Avviso) {
                QVERIFY(!f);
                QVERIFY(qobject_cast<FormMenu *>(aperti.first()));
                // The list of warnings is not cleared between visits: 1 after the first, 2 after
                // the second. A visit that warned twice, or not at all, fails.
                QCOMPARE(programma.dialoghi.Avvisi.size(), visita + 1);
                QVERIFY2(programma.dialoghi.Avvisi.last().contains(avviso),
                         qPrintable(programma.dialoghi.Avvisi.last()));
                // No exercise is open, so there is nothing to answer or leave; the next visit
                // starts from the menu.
                continue;
            }
            QVERIFY(f);
            QCOMPARE(aperti.first(), f);
            QVERIFY2(programma.dialoghi.Avvisi.isEmpty(),
                     qPrintable(programma.dialoghi.Avvisi.join(QLatin1Char('\n'))));

            // Questions answered right and wrong: pictures load, sounds play.
            for (int i = 0; i < 12; ++i) {
                if (auto *g1 = qobject_cast<Form1 *>(f)) {
                    // Checked before each answer, so a damaged picture that turns up at any of the
                    // 12 questions fails the row.
                    QCOMPARE(g1->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
                    if (!unica.isEmpty())
                        QCOMPARE(g1->Domanda().NomeFile(), unica);
                    (g1->Domanda().PartiUguali ? g1->Command2 : g1->Command1)->click();
                    (g1->Domanda().PartiUguali ? g1->Command1 : g1->Command2)->click();
                } else if (auto *g2 = qobject_cast<Form2 *>(f)) {
                    QCOMPARE(g2->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
                    if (!unica.isEmpty())
                        QCOMPARE(g2->Domanda().NomeFile(), unica);
                    // The wrong answer goes first and the question must stay, since the right
                    // values are read from it afterwards. Filling both boxes counts as one right
                    // answer: 12 rounds give 12, not 24.
                    Banco::Scrivi(g2->Text1, QStringLiteral("-1"));
                    Banco::Scrivi(g2->Text1, QString::number(g2->Domanda().Numeratore()));
                    Banco::Scrivi(g2->Text2, QString::number(g2->Domanda().Denominatore()));
                } else {
                    // The cast is unchecked: it holds because the rows use only screens 1, 2 and
                    // 5. A row for another screen needs its own branch above.
                    auto *g5 = static_cast<Form5 *>(f);
                    Banco::Scrivi(g5->Text1, QStringLiteral("-1"));
                    Banco::Scrivi(g5->Text1, QString::number(g5->Domanda().Atteso()));
                }
                // Let the sounds load (or fail to) and the screen paint.
                if (i == 0)
                    QTest::qWait(100);
                else
                    QCoreApplication::processEvents();
            }
            // 12 at the end of the second visit too, so the score must have started again from
            // zero. One wrong and one right answer a round account for both counts.
            QCOMPARE(int(programma.punteggio.ContaEsatti()), 12);
            QCOMPARE(int(programma.punteggio.ContaErrati()), 12);
            // The answer to the question asked on leaving must be ready beforehand: trigger() runs
            // the slots at once, and the next line already expects the menu.
            programma.dialoghi.Rispondi(true);
            f->mnuesci->trigger();
            QVERIFY(qobject_cast<FormMenu *>(programma.navigatore.SchermoAperto()));
        }
        // Checked once for both visits, and inside the block because these records belong to the
        // program object.
        QVERIFY(programma.dialoghi.Inattese.isEmpty());
        QVERIFY(programma.Modali.isEmpty());
    }
    Banco::ChiudiTutto();
    // An equal listing means no entry was added, removed, resized, touched or rewritten, in rows
    // that worked and in rows that warned.
    QCOMPARE(Elenco(radice.path()), primaDelProgramma);
    // One row leaves a folder that cannot be entered, which the temporary folder's destructor
    // could not empty. It comes after the comparison, which would otherwise see the change.
    FileStrani::Apri(QDir(cartella).filePath(QStringLiteral("parti")));
}

QTEST_MAIN(TestContenutiGuasti)
#include "TestContenutiGuasti.moc"
