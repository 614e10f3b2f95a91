#include "core/FileContenuto.h"

#include <QFile>

#if defined(Q_OS_WIN)
#include <QFileInfo>
#else
#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(Q_OS_WIN)
// Windows has no FIFO that holds an open, and its devices (NUL, CON) are
// no plain files to QFileInfo; QFile opens the path as it is, in wide
// characters, where the POSIX calls would take it in the local code page.
FileContenuto FileContenuto::Leggi(const QString &percorso, qint64 limite)
{
    FileContenuto r;
    if (percorso.isEmpty())
        return r;
    const QFileInfo info(percorso);
    if (!info.exists())
        return r;
    r.m_esito = Esito::Illeggibile;
    if (!info.isFile())
        return r;
    if (info.size() > limite) {
        r.m_esito = Esito::TroppoGrande;
        return r;
    }
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return r;
    // At most the limit and one byte, however large the file says it is.
    QByteArray dati = file.read(limite < 0 ? 0 : limite + 1);
    if (file.error() != QFileDevice::NoError)
        return r;
    if (dati.size() > limite) {
        r.m_esito = Esito::TroppoGrande;
        return r;
    }
    r.m_dati = std::move(dati);
    r.m_esito = Esito::Letto;
    return r;
}

FileContenuto::Esito FileContenuto::Controlla(const QString &percorso)
{
    if (percorso.isEmpty())
        return Esito::Mancante;
    const QFileInfo info(percorso);
    if (!info.exists())
        return Esito::Mancante;
    if (!info.isFile())
        return Esito::Illeggibile;
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? Esito::Letto : Esito::Illeggibile;
}
#else
namespace {
// Whether the error of stat() or open() means the file is not there at all.
bool NonCe(int errore) { return errore == ENOENT || errore == ENOTDIR; }

// Opens "percorso" for reading when it is a plain file: its descriptor,
// with what the open file says of itself in "aperto"; else -1, and why in
// "esito".
int ApriNormale(const QString &percorso, struct stat &aperto, FileContenuto::Esito &esito)
{
    using Esito = FileContenuto::Esito;
    esito = Esito::Mancante;
    if (percorso.isEmpty())
        return -1;
    const QByteArray nome = QFile::encodeName(percorso);

    // Through symbolic links: a content file may be a link into a shared
    // folder. Only what the name leads to must be a plain file.
    struct stat prima = {};
    if (::stat(nome.constData(), &prima) != 0) {
        esito = NonCe(errno) ? Esito::Mancante : Esito::Illeggibile;
        return -1;
    }
    esito = Esito::Illeggibile;
    if (!S_ISREG(prima.st_mode))
        return -1;

    // O_NONBLOCK: a FIFO swapped in after the check opens at once instead
    // of waiting for a writer, and the check below turns it down.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        esito = NonCe(errno) ? Esito::Mancante : Esito::Illeggibile;
        return -1;
    }
    if (::fstat(fd, &aperto) != 0 || !S_ISREG(aperto.st_mode)) {
        ::close(fd);
        return -1;
    }
    esito = Esito::Letto;
    return fd;
}
}

FileContenuto::Esito FileContenuto::Controlla(const QString &percorso)
{
    struct stat aperto = {};
    Esito esito = Esito::Mancante;
    const int fd = ApriNormale(percorso, aperto, esito);
    if (fd >= 0)
        ::close(fd);
    return esito;
}

FileContenuto FileContenuto::Leggi(const QString &percorso, qint64 limite)
{
    FileContenuto r;
    struct stat aperto = {};
    const int fd = ApriNormale(percorso, aperto, r.m_esito);
    if (fd < 0)
        return r;
    r.m_esito = Esito::Illeggibile;
    // Its size is known before a byte is read: one past the limit is
    // turned down at once.
    if (aperto.st_size > limite) {
        ::close(fd);
        r.m_esito = Esito::TroppoGrande;
        return r;
    }

    // At most the limit and one byte, however large the file says it is
    // (it may be growing while it is read).
    const qint64 massimo = limite < 0 ? 0 : limite + 1;
    QByteArray dati(qsizetype(std::min<qint64>(massimo, std::max<qint64>(aperto.st_size, 0) + 1)), Qt::Uninitialized);
    qint64 letti = 0;
    bool errore = false;
    while (letti < massimo) {
        if (letti == dati.size())
            dati.resize(qsizetype(std::min<qint64>(massimo, dati.size() * 2 + 4096)));
        const ssize_t n = ::read(fd, dati.data() + letti, size_t(dati.size() - letti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            errore = true;
            break;
        }
        if (n == 0)
            break;
        letti += n;
    }
    ::close(fd);
    if (errore)
        return r;
    if (letti > limite) {
        r.m_esito = Esito::TroppoGrande;
        return r;
    }
    dati.truncate(qsizetype(letti));
    r.m_dati = std::move(dati);
    r.m_esito = Esito::Letto;
    return r;
}
#endif
