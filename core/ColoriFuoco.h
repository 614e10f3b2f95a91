#pragma once

#include <QColor>

// The colours of the frame that shows which control has the keyboard: it
// must stand out from the control it surrounds and from what lies around
// the control, whatever colours those were given (a screen takes a new
// background at every question). Contrast is measured as the ratio of the
// colours' relative luminances, each plus 0.05, the larger over the smaller:
// from 1 (the same) to 21 (black on white); 3 is the least at which a thin
// shape stays easy to see.
//
// The frame has two rings: the outer one meets what lies around the
// control, the inner one meets the control. Where one colour stands out
// from both (nearly always), both rings have it; where none does (a dark
// control on a pale ground), the outer ring is black or white against the
// ground and the inner ring a colour that stands out from the control and
// from the outer ring.
class ColoriFuoco
{
public:
    static constexpr double ContrastoMinimo = 3.0;

    // The relative luminance of an sRGB colour: 0 for black, 1 for white.
    static double Luminanza(const QColor &c);
    // The contrast between two colours, 1 to 21.
    static double Contrasto(const QColor &a, const QColor &b);

    // The rings for a control of colour "controllo" on a ground of colour "sfondo".
    static ColoriFuoco Per(const QColor &sfondo, const QColor &controllo);

    // Whether one colour serves for both rings.
    bool UnSoloColore() const { return esterno == interno; }

    QColor esterno;
    QColor interno;

private:
    static ColoriFuoco Calcola(const QColor &sfondo, const QColor &controllo);
};
