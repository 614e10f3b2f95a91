/*
 * Encodes the catalogue's pictures and stores them in two folders, along with a text list of the
 * fractions. Scrivi makes the folders, then passes each result of Jpeg and finally that of Lista
 * to ScriviFile, stopping at the first failure. Files written before a failure stay on disk.
 */
#include "Scrittore.h"

#include "Catalogo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

QByteArray Scrittore::Jpeg(const Figura &f)
{
    QImage img = f.Disegna(Lato);
    // The resolution goes into the file's header: fix it, or it would follow
    // the screen of whoever runs the generator.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, "jpeg");
    w.setQuality(Qualita);
    w.setOptimizedWrite(true);
    // Drops whatever was encoded before the failure. The empty result is the only error signal,
    // and ScriviFile turns it into a message.
    if (!w.write(img))
        return QByteArray();
    return dati;
}

QByteArray Scrittore::Lista(const QVector<Figura> &disegni)
{
    QByteArray testo;
    for (const Figura &f : disegni)
        testo += QStringLiteral("%1,%2,%3\n").arg(f.Etichetta).arg(f.Numeratore).arg(f.Denominatore).toUtf8();
    return testo;
}

namespace {

bool ScriviFile(const QString &percorso, const QByteArray &dati, QString &errore)
{
    if (dati.isEmpty()) {
        errore = QStringLiteral("nothing to write for %1").arg(percorso);
        return false;
    }
    QFile file(percorso);
    // A short write counts as a failure too. Truncating first means that a shorter new picture
    // leaves no tail of an older file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(dati) != dati.size()) {
        errore = QStringLiteral("cannot write %1: %2").arg(percorso, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool Scrittore::Scrivi(const QString &cartella, QString &errore)
{
    const QDir radice(cartella);
    // mkpath also succeeds when the folder is already there, so the generator can run again over
    // its own output.
    if (!radice.mkpath(QStringLiteral("sino")) || !radice.mkpath(QStringLiteral("parti"))) {
        errore = QStringLiteral("cannot make the folders under %1").arg(cartella);
        return false;
    }
    const QVector<Figura> uguali = Catalogo::Uguali();
    const QVector<Figura> diverse = Catalogo::Diverse();
    const QVector<Figura> disegni = Catalogo::Disegni();
    for (int i = 0; i < uguali.size(); ++i)
        if (!ScriviFile(radice.filePath(QStringLiteral("sino/s%1.jpg").arg(i + 1)), Jpeg(uguali.at(i)), errore))
            return false;
    for (int i = 0; i < diverse.size(); ++i)
        if (!ScriviFile(radice.filePath(QStringLiteral("sino/n%1.jpg").arg(i + 1)), Jpeg(diverse.at(i)), errore))
            return false;
    for (int i = 0; i < disegni.size(); ++i)
        if (!ScriviFile(radice.filePath(QStringLiteral("parti/%1.jpg").arg(i + 1)), Jpeg(disegni.at(i)), errore))
            return false;
    return ScriviFile(radice.filePath(QStringLiteral("parti/lista.txt")), Lista(disegni), errore);
}
