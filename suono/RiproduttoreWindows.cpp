#include "suono/RiproduttoreWindows.h"

#include "suono/IntestazioneWav.h"

#include <windows.h>

#include <mmsystem.h>

namespace {
// Stops whatever this process is playing.
void Ferma() { PlaySoundW(nullptr, nullptr, 0); }
}

RiproduttoreWindows::RiproduttoreWindows(const QStringList &percorsi)
{
    for (const QString &percorso : percorsi) {
        if (m_suoni.contains(percorso))
            continue;
        // Read as every content file is, and only when PlaySound can be
        // handed it whole.
        const QByteArray contenuto = IntestazioneWav::Leggi(percorso);
        if (!contenuto.isEmpty())
            m_suoni.insert(percorso, contenuto);
    }
}

// The system may still be reading a sound's bytes: it is stopped before they
// are freed.
RiproduttoreWindows::~RiproduttoreWindows() { Ferma(); }

void RiproduttoreWindows::Suona(const QString &percorso)
{
    const auto trovato = m_suoni.constFind(percorso);
    if (trovato == m_suoni.cend()) {
        // A sound that is missing or cannot be played is the system's
        // default sound, as when Windows is handed a file it cannot play;
        // the file itself is never handed over, since it was not safe to read.
        PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr, SND_ALIAS_ID | SND_ASYNC);
        return;
    }
    // SND_MEMORY: the bytes are the file itself, held by m_suoni until the
    // player goes. No SND_NODEFAULT: should the system still fail to play
    // them, its default sound plays in their place.
    PlaySoundW(reinterpret_cast<LPCWSTR>(trovato.value().constData()), nullptr, SND_MEMORY | SND_ASYNC);
}
