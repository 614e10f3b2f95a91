#pragma once

// Qt's styles keep what they have drawn of a control (a button's bevel) in
// the application's pixmap cache, under a key that includes the control's
// palette; every question gives the screen a new background, and so a new
// palette, so the cache fills with drawings never used again, up to Qt's
// 10 MB. A smaller limit keeps the memory of a long use flat; drawings are
// only ever kept, never changed, so what the screens show is the same.
class CacheDisegni
{
public:
    // The limit at one device pixel per logical one, in kB: several times
    // what one screen's controls take in all their states, so that a screen
    // never draws a control twice from scratch.
    static constexpr int LimiteKb = 2048;
    // Qt's own limit.
    static constexpr int LimiteQtKb = 10240;

    // Sets the limit for the primary screen's scale (drawings grow with its
    // square). To be called once the application object exists, and again
    // when the scale changes.
    static void Limita();
};
