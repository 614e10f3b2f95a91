#pragma once

#include "frame/RiproduttoreSuoni.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QSoundEffect;

// Plays through QSoundEffect. Every file is loaded once, when the player is
// made, so that a sound starts at once on an answer; each play then runs on
// an effect of its own over that loaded sound. Playing stops the sound
// still playing and starts the new one; a file that is missing, damaged or
// not loaded yet, or a machine with no audio device, gives silence. Nothing
// here ever waits for a sound.
class RiproduttoreQt : public QObject, public RiproduttoreSuoni
{
    Q_OBJECT
public:
    explicit RiproduttoreQt(const QStringList &percorsi, QObject *parent = nullptr);

    void Suona(const QString &percorso) override;

private:
    QHash<QString, QSoundEffect *> m_effetti;
    QSoundEffect *m_ultimo = nullptr;
};
