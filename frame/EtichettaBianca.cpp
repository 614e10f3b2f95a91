/*
 * Fixes the label's look at construction and draws a second border on each paint.
 */
#include "frame/EtichettaBianca.h"

#include "core/Twips.h"
#include "frame/BordoNitido.h"
#include "frame/ColoraSfondo.h"

#include <QPainter>

EtichettaBianca::EtichettaBianca(const QRect &dove, QWidget *parent)
    : QLabel(parent)
{
    setGeometry(dove);
    setFont(Twips::Grassetto("MS Sans Serif", 24));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    ColoraSfondo(this, Qt::white);
}

void EtichettaBianca::paintEvent(QPaintEvent *event)
{
    // The base class paints text and frame first, so the border drawn next lands on top.
    QLabel::paintEvent(event);
    QPainter p(this);
    BordoNitido::Disegna(p, rect(), palette().color(QPalette::WindowText));
}
