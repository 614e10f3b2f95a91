#include "core/FigureMostrabili.h"

#include <QDir>
#include <QFile>

#if defined(Q_OS_WIN)
#include <QFileInfo>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

FigureMostrabili::FigureMostrabili(int quante)
    : m_scartate(static_cast<std::size_t>(quante > 0 ? quante : 0), false)
{
}

bool FigureMostrabili::Prova(int i, const std::function<bool(int)> &mostra)
{
    if (mostra(i))
        return true;
    m_scartate[static_cast<std::size_t>(i)] = true;
    ++m_quanteScartate;
    return false;
}

int FigureMostrabili::Scegli(const std::function<int()> &estrai, const std::function<bool(int)> &mostra)
{
    for (int tentativo = 0; tentativo < LimiteEstrazioni() && m_quanteScartate < Quante(); ++tentativo) {
        const int i = estrai();
        if (i < 0 || i >= Quante() || m_scartate[static_cast<std::size_t>(i)])
            continue;
        if (Prova(i, mostra))
            return i;
    }
    for (int i = 0; i < Quante() && m_quanteScartate < Quante(); ++i)
        if (!m_scartate[static_cast<std::size_t>(i)] && Prova(i, mostra))
            return i;
    return -1;
}

namespace {
// Whether something is there by that name (or may be: a folder on the way
// cannot be entered) that is no folder one can look into.
bool Illeggibile(const QString &percorso)
{
#if defined(Q_OS_WIN)
    const QFileInfo info(percorso);
    return info.exists() && (!info.isDir() || !info.isReadable());
#else
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st = {};
    if (::stat(nome.constData(), &st) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return !S_ISDIR(st.st_mode) || ::access(nome.constData(), R_OK | X_OK) != 0;
#endif
}
}

QString FigureMostrabili::Avviso(const QString &cartella, const QString &percorso)
{
    // Something there by that name that cannot be looked into (no
    // permission, or no folder at all) is said to be so, as for a file that
    // cannot be read: the pictures may well be in it, undamaged.
    if (Illeggibile(percorso))
        return QStringLiteral("La cartella %1 non si può leggere: l'esercizio non ha nessuna figura da "
                              "mostrare.\nCercata in: %2")
            .arg(cartella, QDir::toNativeSeparators(percorso));
    return QStringLiteral("Le figure della cartella %1 mancano o sono danneggiate: l'esercizio non ha nessuna "
                          "figura da mostrare.\nCercate in: %2")
        .arg(cartella, QDir::toNativeSeparators(percorso));
}
