#include "frame/AnelloFuoco.h"

#include "core/ColoriFuoco.h"

#include <QPainter>
#include <QWidget>

void AnelloFuoco::Disegna(QPainter &p, const QRect &r, const QColor &sfondo, const QColor &controllo, int larghezza)
{
    const ColoriFuoco colori = ColoriFuoco::Per(sfondo, controllo);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    // Each ring as four filled bands: no pen width or antialiasing to blur
    // its edges at a fractional scale.
    auto anello = [&p](const QRect &fuori, int s, const QColor &colore) {
        p.fillRect(QRect(fuori.left(), fuori.top(), fuori.width(), s), colore);
        p.fillRect(QRect(fuori.left(), fuori.bottom() - s + 1, fuori.width(), s), colore);
        p.fillRect(QRect(fuori.left(), fuori.top() + s, s, fuori.height() - 2 * s), colore);
        p.fillRect(QRect(fuori.right() - s + 1, fuori.top() + s, s, fuori.height() - 2 * s), colore);
    };
    if (colori.UnSoloColore()) {
        anello(r, qMax(SpessoreMinimo, larghezza), colori.esterno);
    } else {
        const int s = qMax(SpessoreMinimo, larghezza / 2);
        anello(r, s, colori.esterno);
        anello(r.adjusted(s, s, -s, -s), s, colori.interno);
    }
    p.restore();
}

QColor AnelloFuoco::SfondoSotto(const QWidget *w)
{
    for (const QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w ? w->palette().color(QPalette::Window) : QColor(Qt::white);
}
