#include "frame/EtichettaBianca.h"

#include "core/Twips.h"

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
