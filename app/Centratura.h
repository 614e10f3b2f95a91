#pragma once

class QWidget;

// In the fitted start the designed area stands centred on the screen, and
// the screen's background colour fills the room around it: on a 16:9 board
// the enlarged screens would otherwise hug the left edge and leave a third
// of the board empty. The exercise screens' menu bar stays along the top of
// the window; the area is centred in what lies below it. The plain start
// keeps every control where it was designed, from the top-left corner.
class Centratura
{
public:
    // Asked once, at the start, for the whole run.
    static void Abilita(bool si);

    // Moves the controls of a screen about to be shown on a screen whose
    // available area is "larghezza" x "altezza" logical pixels, so that its
    // designed area stands centred there; again, for the same screen, when
    // the screen's area has changed size (the controls move from where the
    // last call put them). Nothing when not enabled.
    static void Centra(QWidget *schermo, int larghezza, int altezza);
};
