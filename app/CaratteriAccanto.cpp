/*
 * Registers the TrueType and OpenType files of a folder with Qt and takes back those that add no
 * new family. The one-argument form supplies the families Qt knows at that moment, and the other
 * does the work.
 */
#include "app/CaratteriAccanto.h"

#include <QDir>
#include <QFontDatabase>
#include <QSet>

int CaratteriAccanto::Carica(const QString &cartella)
{
    const QDir dir(cartella);
    if (!dir.exists())
        return 0;
    return Carica(cartella, QFontDatabase::families());
}

int CaratteriAccanto::Carica(const QString &cartella, const QStringList &installate)
{
    const QDir dir(cartella);
    const QStringList file = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                           QDir::Files | QDir::Readable, QDir::Name);
    if (file.isEmpty())
        return 0;
    // Compared with the families before any file is added: the regular and
    // bold files of one missing family are both kept.
    const QSet<QString> presenti(installate.cbegin(), installate.cend());
    int caricati = 0;
    for (const QString &nome : file) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(nome));
        // Qt gives a negative id for a file it cannot read as a font.
        if (id < 0)
            continue;
        // One missing family is enough to keep a file, even if its others are present.
        bool nuova = false;
        for (const QString &famiglia : QFontDatabase::applicationFontFamilies(id))
            nuova = nuova || !presenti.contains(famiglia);
        if (nuova)
            ++caricati;
        else
            QFontDatabase::removeApplicationFont(id);
    }
    return caricati;
}
