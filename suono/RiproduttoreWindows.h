#pragma once

#include "core/RiproduttoreSuoni.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Plays through the Windows API's PlaySound, from memory. Every file is read
// once, when the player is made, and kept whole for the player's life: the
// system reads the samples straight from that copy, so a sound starts at
// once on an answer and no file is opened while the child plays. A play is
// asynchronous and replaces the sound still playing, which is how PlaySound
// itself works; a file that is missing or not a whole PCM WAV plays the
// system's default sound in its place, as Windows does for a file it cannot
// play (a machine without a sound device stays silent).
class RiproduttoreWindows : public RiproduttoreSuoni
{
public:
    explicit RiproduttoreWindows(const QStringList &percorsi);
    ~RiproduttoreWindows() override;

    void Suona(const QString &percorso) override;

private:
    QHash<QString, QByteArray> m_suoni; // file path -> the whole file
};
