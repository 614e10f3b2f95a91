#pragma once

class QString;

// Plays a WAV file and returns at once; a new sound cuts off one still
// playing. A file that is missing or cannot be played is silence.
class RiproduttoreSuoni
{
public:
    virtual ~RiproduttoreSuoni() = default;
    virtual void Suona(const QString &percorso) = 0;
};
