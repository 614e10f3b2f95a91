#pragma once

#include "core/RiproduttoreSuoni.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class QSoundEffect;

// Plays through QSoundEffect. Every file is loaded once, when the player is
// made, so that a sound starts at once on an answer. Each file has a few
// effects over its one loaded sound, taken in turn, so that a play never
// reuses the effect that played last: Qt 6.4's QSoundEffect, played again
// and again, now and then stays silent on PulseAudio. The effects are all
// made up front, because every QSoundEffect made costs memory that Qt never
// gives back (a connection of about half a kilobyte on the shared sound), so
// one made per play would grow without end through a long visit.
// Playing stops the sound still playing and starts the new one; a file that
// is missing, damaged or not loaded yet, or a machine with no audio device,
// gives silence. Nothing here ever waits for a sound.
class RiproduttoreQt : public QObject, public RiproduttoreSuoni
{
    Q_OBJECT
public:
    // Effects per file: with three, the effect a play takes was last used
    // two plays of that file before, and has long been stopped.
    static constexpr int EffettiPerFile = 3;

    explicit RiproduttoreQt(const QStringList &percorsi, QObject *parent = nullptr);

    void Suona(const QString &percorso) override;

private:
    struct Giro
    {
        QList<QSoundEffect *> effetti;
        int prossimo = 0;
    };
    QHash<QString, Giro> m_giri;
    QSoundEffect *m_ultimo = nullptr;
};
