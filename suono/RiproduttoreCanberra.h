#pragma once

#include "core/RiproduttoreSuoni.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>

struct ca_context;

// Plays through libcanberra on the desktop's sound server (PulseAudio, or
// PipeWire's PulseAudio server). Every file is uploaded once, when the
// player is made, into the server's own sample cache; a play asks the
// server to play the cached sample, so no stream is opened, nothing is
// written per play, and the sound starts within a couple of milliseconds.
// Once a sound has ended the server holds nothing for it and the program
// has nothing to wake for.
//
// Playing cancels the sound still playing, then starts the new one. A file
// that is missing or is not a whole PCM WAV, a machine without a server, or
// a server that has gone away, is silence: a lost connection is opened
// again at a later sound, at most once every few seconds, so a server that
// comes back is used again. Each call waits for at most one reply of the
// server, about a millisecond; for as long as libpulse's time-out (30 s)
// on a server that is up but does not answer, which is why the program
// plays through RiproduttoreInDisparte.
class RiproduttoreCanberra : public RiproduttoreSuoni
{
public:
    explicit RiproduttoreCanberra(const QStringList &percorsi);
    ~RiproduttoreCanberra() override;

    void Suona(const QString &percorso) override;

    // Whether the player holds a connection to a sound server now.
    bool Collegato() const { return m_contesto != nullptr; }

    // The name under which a sound with these bytes is kept in the server's
    // cache: from the content, so that two programs, or two runs over
    // different content folders, never play each other's sound by mistake.
    static QByteArray NomeInCache(const QByteArray &contenuto);

    // A sound whose play call took longer than this is stopped as soon as
    // the call comes back: the server was not answering, and the sound is
    // late for its answer.
    static constexpr std::chrono::milliseconds RitardoMassimo{250};

    // How long after a failed connection the next sound may try again.
    static constexpr std::chrono::seconds AttesaRiprova{3};

private:
    using Orologio = std::chrono::steady_clock;

    bool Apri();
    void Chiudi();

    QHash<QString, QByteArray> m_nomi; // file path -> name in the cache
    ca_context *m_contesto = nullptr;
    Orologio::time_point m_ultimaProva{};
};
