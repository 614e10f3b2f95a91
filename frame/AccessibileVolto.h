#pragma once

#include <QAccessibleWidget>

// How a screen reader meets one of the two faces, which lie on top of each
// other: a picture with the name and the description its screen gives it,
// and, while the other face covers it, not showing at all, so that reading
// the screen line by line meets only the face a sighted child sees.
class AccessibileVolto : public QAccessibleWidget
{
public:
    explicit AccessibileVolto(QWidget *volto);

    QAccessible::State state() const override;

    // Whether "volto" lies hidden under the other face; its screen keeps
    // it in step.
    static void ImpostaCoperto(QWidget *volto, bool coperto);
};
