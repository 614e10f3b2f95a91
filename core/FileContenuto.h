#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reads a content file (a sound, a picture, the list of drawings) whole,
// but only when it is a plain file: a FIFO would block the program in
// open() until someone writes to it, a device (/dev/zero, /dev/urandom)
// has no end, and a folder has no bytes. The type is checked before the
// file is opened, the file is opened without waiting (so a FIFO put in its
// place after the check cannot block either) and checked again once open;
// A file whose size, as the open file tells it, is already past "limite" is
// turned down without a byte read (a sparse file of gigabytes reads as
// zeros for seconds); of any other at most "limite" + 1 bytes are read, in
// case it grows meanwhile.
//
// A file that is not there (the name or a folder on the way to it) is told
// apart from one that is there but cannot be read: not a plain file, no
// permission, a loop of symbolic links, an error while reading.
class FileContenuto
{
public:
    enum class Esito {
        Letto,       // Dati() holds the whole file
        Mancante,    // nothing by that name
        Illeggibile, // there, but not a plain file or not readable
        TroppoGrande // a plain file of more than "limite" bytes
    };

    static FileContenuto Leggi(const QString &percorso, qint64 limite);

    // The same checks as Leggi, without reading: whether "percorso" is a
    // plain file that can be opened (Letto), or why not. For a file that
    // another reader opens by name, such as a library to load.
    static Esito Controlla(const QString &percorso);

    Esito Stato() const { return m_esito; }
    bool Letto() const { return m_esito == Esito::Letto; }
    // The file's bytes when read; empty otherwise.
    const QByteArray &Dati() const { return m_dati; }

private:
    Esito m_esito = Esito::Mancante;
    QByteArray m_dati;
};
