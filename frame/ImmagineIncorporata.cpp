/*
 * Looks the picture up in Qt's pixmap cache by its path, decoding it on a miss.
 */
#include "frame/ImmagineIncorporata.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

QPixmap ImmagineIncorporata(const QString &risorsa)
{
    QPixmap immagine;
    if (QPixmapCache::find(risorsa, &immagine))
        return immagine;
    QImageReader lettore(risorsa, QFileInfo(risorsa).suffix().toLatin1());
    lettore.setAutoDetectImageFormat(false);
    immagine = QPixmap::fromImage(lettore.read());
    // A failed read is not kept, so the next call tries again.
    if (!immagine.isNull())
        QPixmapCache::insert(risorsa, immagine);
    return immagine;
}
