#pragma once

class QColor;
class QPainter;
class QRect;

// A single border one designed pixel wide, around a control's rectangle,
// that shows on every side at every scale factor. Qt clips a control to its
// rounded place in device pixels; a line drawn exactly on the control's last
// row or column may fall past that rounded edge and vanish (a question box
// with no bottom edge at 1.4275, say). Each side is drawn from one pixel
// outside the control to one inside: what lies outside is clipped away, and
// at least one row or column of device pixels stays. At a whole factor it is
// the plain box.
class BordoNitido
{
public:
    static void Disegna(QPainter &p, const QRect &r, const QColor &colore);
};
