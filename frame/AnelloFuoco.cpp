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
        // The outer ring a pixel wider than half: where the control's own
        // edge already has that colour in places (a style's light top
        // line), the ring still adds two pixels against the ground.
        const int fuori = qMax(SpessoreMinimo, larghezza / 2 + 1);
        const int dentro = qMax(SpessoreMinimo, larghezza / 2);
        anello(r, fuori, colori.esterno);
        anello(r.adjusted(fuori, fuori, -fuori, -fuori), dentro, colori.interno);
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
