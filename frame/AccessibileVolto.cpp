/*
 * Keeps the covered flag as a dynamic property on the widget itself, so the setter needs no
 * accessible object and state() reads the current value at each query.
 */
#include "frame/AccessibileVolto.h"

#include <QVariant>
#include <QWidget>

namespace {
const char *const Coperto = "spartelle_coperto";
}

AccessibileVolto::AccessibileVolto(QWidget *volto)
    : QAccessibleWidget(volto, QAccessible::Graphic)
{
}

QAccessible::State AccessibileVolto::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (widget()->property(Coperto).toBool())
        s.invisible = true;
    return s;
}

void AccessibileVolto::ImpostaCoperto(QWidget *volto, bool coperto) { volto->setProperty(Coperto, coperto); }
