#include "frame/EtichettaBianca.h"

#include "core/Twips.h"
#include "frame/ColoraSfondo.h"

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
