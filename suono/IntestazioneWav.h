#pragma once

#include <QtGlobal>

class QByteArray;
class QString;

// Whether a sound file can be handed to the player: a RIFF WAVE file of PCM
// samples whose data chunk lies whole within the file. Qt's sound effects
// (Qt 6.4) keep a file whose data chunk runs past its end "loading" for
// ever, and from then on destroying any loaded sound effect waits for that
// loading to end: the program would hang when it closes. Such a file, and
// any other that is not a plain PCM WAV, is better not loaded at all.
class IntestazioneWav
{
public:
    // The feedback sounds are short; a file larger than this is no sound of
    // ours, and is not read past it.
    static constexpr qint64 LimiteByte = 64 * 1024 * 1024;

    // The whole file, when it can be handed to the player; empty when it is
    // missing, unreadable, not a plain file, larger than LimiteByte, or no
    // whole PCM WAV.
    static QByteArray Leggi(const QString &percorso);

    static bool Riproducibile(const QString &percorso);
    static bool Riproducibile(const QByteArray &contenuto);
};
