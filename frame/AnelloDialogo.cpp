/*
 * Filters the paint events of a message box's buttons and draws the focus ring over the focused
 * one.
 */
#include "frame/AnelloDialogo.h"

#include "frame/AnelloFuoco.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>

void AnelloDialogo::Applica(QMessageBox &box)
{
    auto *anello = new AnelloDialogo(&box);
    for (QAbstractButton *b : box.buttons())
        b->installEventFilter(anello);
}

bool AnelloDialogo::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *b = qobject_cast<QAbstractButton *>(oggetto);
    if (!b || evento->type() != QEvent::Paint || !b->hasFocus())
        return false;
    // The button paints itself first, then the frame goes over it.
    static_cast<QObject *>(b)->event(evento);
    QPainter p(b);
    AnelloFuoco::Disegna(p, b->rect(), AnelloFuoco::SfondoSotto(b), b->palette().color(QPalette::Button));
    // The button has already painted through the direct event() call, which skips event filters;
    // passing the event on would paint over the ring.
    return true;
}
