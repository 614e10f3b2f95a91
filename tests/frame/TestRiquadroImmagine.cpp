// The picture box over what may stand where a picture should be: a picture
// that shows, one that is missing, and things that are there but no picture
// to read (a FIFO, a device, a folder, a loop of links, a file or folder
// without permissions). None of them blocks or is read without end, and the
// box's note tells "missing" from "unreadable".
#include "FileStrani.h"

#include "frame/RiquadroImmagine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

Q_DECLARE_METATYPE(RiquadroImmagine::Stato)

class TestRiquadroImmagine : public QObject
{
    Q_OBJECT
private slots:
    void stati_data();
    void stati();
};

void TestRiquadroImmagine::stati_data()
{
    using T = FileStrani::Tipo;
    using S = RiquadroImmagine::Stato;
    QTest::addColumn<int>("tipo"); // a FileStrani::Tipo, or -1: the picture as it is, -2: no file
    QTest::addColumn<RiquadroImmagine::Stato>("atteso");
    QTest::newRow("a JPEG") << -1 << S::Mostrata;
    QTest::newRow("missing") << -2 << S::Mancante;
    QTest::newRow("FIFO") << int(T::Fifo) << S::Illeggibile;
    QTest::newRow("link to /dev/zero") << int(T::DispositivoZero) << S::Illeggibile;
    QTest::newRow("link to /dev/urandom") << int(T::DispositivoCasuale) << S::Illeggibile;
    QTest::newRow("folder") << int(T::Cartella) << S::Illeggibile;
    QTest::newRow("symbolic link loop") << int(T::CicloLink) << S::Illeggibile;
    QTest::newRow("no read permission") << int(T::Illeggibile) << S::Illeggibile;
    QTest::newRow("folder that cannot be entered") << int(T::CartellaIlleggibile) << S::Illeggibile;
}

void TestRiquadroImmagine::stati()
{
    QFETCH(int, tipo);
    QFETCH(RiquadroImmagine::Stato, atteso);
    if (tipo >= 0 && FileStrani::DipendeDaiPermessi(FileStrani::Tipo(tipo)) && ::geteuid() == 0)
        QSKIP("as root permissions do not stop reading; core_file_contenuto checks this case as an ordinary user");
    QTemporaryDir radice;
    const QString sino = radice.filePath(QStringLiteral("sino"));
    QVERIFY(QDir().mkdir(sino));
    const QString percorso = QDir(sino).filePath(QStringLiteral("s7.jpg"));
    if (tipo != -2) {
        QImage img(64, 64, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QVERIFY(img.save(percorso, "JPG"));
    }
    if (tipo >= 0)
        QVERIFY(FileStrani::Crea(FileStrani::Tipo(tipo), percorso));

    RiquadroImmagine box;
    box.resize(100, 100);
    box.Carica(percorso);
    FileStrani::Apri(sino);
    // Opened again so that the folder can go; never through a link, which
    // would change the device it points at (/dev/zero, /dev/urandom).
    if (!QFileInfo(percorso).isSymLink())
        QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(box.StatoImmagine(), atteso);
    if (atteso == RiquadroImmagine::Stato::Illeggibile)
        QCOMPARE(box.Avviso(), QStringLiteral("Immagine illeggibile\ns7.jpg"));
    else if (atteso == RiquadroImmagine::Stato::Mancante)
        QCOMPARE(box.Avviso(), QStringLiteral("Immagine mancante\ns7.jpg"));
    else
        QCOMPARE(box.Pixmap().size(), QSize(100, 100) * box.devicePixelRatioF());
}

QTEST_MAIN(TestRiquadroImmagine)
#include "TestRiquadroImmagine.moc"
