#include "suono/RiproduttoreWindows.h"

#include "suono/IntestazioneWav.h"

#include <QFile>

#include <windows.h>

#include <mmsystem.h>

namespace {
// A file read whole, when it is a sound PlaySound can be handed.
QByteArray LeggiSuono(const QString &percorso)
{
    QFile file(percorso);
    // The feedback sounds are short; a file this large is no sound of ours.
    constexpr qint64 Massimo = 64 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > Massimo)
        return {};
    QByteArray contenuto = file.readAll();
    return IntestazioneWav::Riproducibile(contenuto) ? contenuto : QByteArray();
}

// Stops whatever this process is playing.
void Ferma() { PlaySoundW(nullptr, nullptr, 0); }
}

RiproduttoreWindows::RiproduttoreWindows(const QStringList &percorsi)
{
    for (const QString &percorso : percorsi) {
        if (m_suoni.contains(percorso))
            continue;
        const QByteArray contenuto = LeggiSuono(percorso);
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
        Ferma();
        return;
    }
    // SND_MEMORY: the bytes are the file itself, held by m_suoni until the
    // player goes; SND_NODEFAULT: a sound the system cannot play is
    // silence, not the default beep.
    PlaySoundW(reinterpret_cast<LPCWSTR>(trovato.value().constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}
