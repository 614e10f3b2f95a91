#include "core/RiproduttoreDifferito.h"

#include "core/FileContenuto.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

RiproduttoreDifferito::RiproduttoreDifferito(const QStringList &percorsi, const QString &modulo)
    : m_percorsi(percorsi)
    , m_modulo(modulo)
{
}

// The real player goes first; the module itself stays loaded to the end.
RiproduttoreDifferito::~RiproduttoreDifferito() = default;

namespace {
// The module's file: the name as given when something is there, else the
// platform's name for a module of that name in that folder.
QString FileModulo(const QString &modulo)
{
    if (QFileInfo(modulo).isSymLink() || QFileInfo::exists(modulo))
        return modulo;
    const QFileInfo info(modulo);
#if defined(Q_OS_WIN)
    return info.filePath() + QStringLiteral(".dll");
#else
    return info.dir().filePath(QStringLiteral("lib") + info.fileName() + QStringLiteral(".so"));
#endif
}
}

void RiproduttoreDifferito::Prepara()
{
    if (m_provato)
        return;
    m_provato = true;
    // The module is an outside file like the sounds: loading a FIFO, a
    // socket or a device put in its place would hold the screen for good
    // in the loader's open(). Only a plain file is loaded, by the very
    // name that was checked; a module that is missing is silence, as a
    // machine with no audio device.
    const QString file = FileModulo(m_modulo.fileName());
    switch (FileContenuto::Controlla(file)) {
    case FileContenuto::Esito::Letto:
        break;
    case FileContenuto::Esito::Mancante:
        return;
    default:
        std::fputs(QStringLiteral("le-spartelle: il modulo dei suoni %1 non si può leggere o non è un file: il "
                                  "programma resta senza suoni\n")
                       .arg(QDir::toNativeSeparators(file))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return;
    }
    m_modulo.setFileName(file);
    const auto crea = reinterpret_cast<Fabbrica>(m_modulo.resolve(NomeFabbrica));
    if (crea)
        m_reale.reset(crea(m_percorsi));
}

void RiproduttoreDifferito::Suona(const QString &percorso)
{
    Prepara();
    if (m_reale)
        m_reale->Suona(percorso);
}
