/*
 * Puts something other than a readable file at a path, and runs a check as a user whom permissions
 * bind. Crea clears the path first, except where taking the permissions off an existing file or
 * its folder is enough. Since root reads through permissions, ComeUtenteComune forks when run as
 * root, and the child's exit status carries the answer back.
 */
#include "FileStrani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// True when nothing is left at the path. A link is removed itself, not its target, and isSymLink
// is asked as well because exists follows the link and is false for a dangling one.
bool Togli(const QString &percorso)
{
    const QFileInfo fi(percorso);
    if (fi.isDir() && !fi.isSymLink())
        return QDir(percorso).removeRecursively();
    return !fi.exists() && !fi.isSymLink() ? true : QFile::remove(percorso);
}
} // namespace

bool FileStrani::Crea(Tipo tipo, const QString &percorso)
{
    // The permissions alone are taken from a file that is there, so that
    // nothing else keeps it from being read.
    if (DipendeDaiPermessi(tipo) && QFileInfo(percorso).isFile()) {
        const QString daChiudere = tipo == Tipo::Illeggibile ? percorso : QFileInfo(percorso).path();
        return QFile::setPermissions(daChiudere, {});
    }
    if (!Togli(percorso))
        return false;
    const QByteArray nome = QFile::encodeName(percorso);
    switch (tipo) {
    case Tipo::Fifo:
        return ::mkfifo(nome.constData(), 0644) == 0;
    case Tipo::DispositivoZero:
        return QFile::link(QStringLiteral("/dev/zero"), percorso);
    case Tipo::DispositivoCasuale:
        return QFile::link(QStringLiteral("/dev/urandom"), percorso);
    case Tipo::Cartella:
        return QDir().mkdir(percorso);
    case Tipo::CicloLink:
        return ::symlink(nome.constData(), nome.constData()) == 0;
    case Tipo::Illeggibile: {
        QFile f(percorso);
        return f.open(QIODevice::WriteOnly) && f.write("qualcosa") == 8 && f.setPermissions({});
    }
    case Tipo::CartellaIlleggibile: {
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly) || f.write("qualcosa") != 8)
            return false;
        f.close();
        return QFile::setPermissions(QFileInfo(percorso).path(), {});
    }
    }
    return false;
}

bool FileStrani::DipendeDaiPermessi(Tipo tipo)
{
    return tipo == Tipo::Illeggibile || tipo == Tipo::CartellaIlleggibile;
}

int FileStrani::ComeUtenteComune(const std::function<int()> &prova)
{
    if (::geteuid() != 0)
        return prova();
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return -1;
    if (figlio == 0) {
        // nobody: no supplementary groups, group and user of its own.
        constexpr uid_t Nessuno = 65534;
        // Groups go first and the user last: once the user is no longer root, the process may not
        // change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nessuno, Nessuno, Nessuno) != 0
            || ::setresuid(Nessuno, Nessuno, Nessuno) != 0)
            ::_exit(255);
        ::_exit(prova() & 0x7f);
    }
    int stato = 0;
    // A signal can interrupt the wait, which is then taken up again; other errors give up.
    while (::waitpid(figlio, &stato, 0) < 0)
        if (errno != EINTR)
            return -1;
    // An answer from 0 to 127 arrives unchanged, while 130 would arrive as 2; 255 is kept for a
    // failed drop of privileges.
    return WIFEXITED(stato) && WEXITSTATUS(stato) != 255 ? WEXITSTATUS(stato) : -1;
}

bool FileStrani::Apri(const QString &cartella)
{
    return QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther);
}
