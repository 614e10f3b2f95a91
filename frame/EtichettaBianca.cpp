#include "frame/EtichettaBianca.h"

#include "frame/BordoNitido.h"
#include "frame/Twips.h"

#include <QPainter>

EtichettaBianca::EtichettaBianca(const QRect &dove, QWidget *parent)
    : QLabel(parent)
{
    setGeometry(dove);
    setFont(Twips::Grassetto("MS Sans Serif", 24));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
}

void EtichettaBianca::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    BordoNitido::Disegna(p, rect(), palette().color(QPalette::WindowText));
}
