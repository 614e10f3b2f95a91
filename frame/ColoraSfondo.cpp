/*
 * Recolours a copy of the widget's palette, then makes Qt paint that background.
 */
#include "frame/ColoraSfondo.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void ColoraSfondo(QWidget *widget, const QColor &colore)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colore);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}
