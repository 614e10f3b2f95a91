#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QImage;
class QWidget;

// A caption read back from the pixels a widget draws, not worked out again
// from the font: the lines of ink of one colour, each with the box its ink
// fills. A line is a band of rows holding ink; a band much lower than the
// tallest (an accent or a dot above its letters) belongs to the line under it.
class Inchiostro
{
public:
    // The lines of "colore" in "immagine". A pixel counts as ink when it
    // leans towards that colour clearly more than any other (antialiased
    // edges included), so the grey bevel of a button does not count.
    static QList<QRect> Righe(const QImage &immagine, const QColor &colore);

    // The widget drawn as it is on screen but over plain grey, with its
    // caption in "colore" (foreground, button text and window text alike)
    // and without the focus, then its lines.
    static QList<QRect> RigheDi(QWidget *w, const QColor &colore);
};
