/*
 * Fills four two-pixel bands, each straddling one edge of the rectangle.
 */
#include "frame/BordoNitido.h"

#include <QColor>
#include <QPainter>
#include <QRect>

void BordoNitido::Disegna(QPainter &p, const QRect &r, const QColor &colore)
{
    const int x = r.left(), y = r.top(), l = r.width(), a = r.height();
    p.fillRect(QRect(x - 1, y - 1, l + 2, 2), colore);
    // With y = 10 and a = 20 this covers rows 29 and 30: the last inside, the first outside.
    p.fillRect(QRect(x - 1, y + a - 1, l + 2, 2), colore);
    p.fillRect(QRect(x - 1, y - 1, 2, a + 2), colore);
    p.fillRect(QRect(x + l - 1, y - 1, 2, a + 2), colore);
}
