#include "frame/Annunciatore.h"

#include "frame/AccessibileImmagine.h"

Annunciatore::Annunciatore(QWidget *parent)
    : QLabel(parent)
{
    AccessibileImmagine::Registra();
    setObjectName(QStringLiteral("Annunciatore"));
    // One pixel in a corner that nothing is drawn on: a label of no size
    // would not count as showing.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Annunciatore::Annuncia(const QString &testo)
{
    if (testo.isEmpty())
        return;
    hide();
    setText(testo);
    show();
}

void Annunciatore::paintEvent(QPaintEvent *) { }
