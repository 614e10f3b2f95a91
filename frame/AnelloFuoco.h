#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

// The frame that shows which control has the keyboard, drawn just inside a
// control's rectangle on top of what the control drew, in colours that stand
// out from the control and from the ground around it (ColoriFuoco). A
// control without the focus draws none of it and looks as it always did.
class AnelloFuoco
{
public:
    // The least width of a ring, in designed pixels.
    static constexpr int SpessoreMinimo = 2;

    // The frame inside "r", "larghezza" designed pixels wide: one ring where
    // one colour stands out from both "sfondo" and "controllo"; else two,
    // the outer one beside "sfondo", half as wide and a pixel more, the
    // inner one beside "controllo", half as wide (neither below
    // SpessoreMinimo).
    static void Disegna(QPainter &p, const QRect &r, const QColor &sfondo, const QColor &controllo,
                        int larghezza = 2 * SpessoreMinimo);

    // The colour of the ground "w" stands on: the nearest enclosing widget
    // that fills its own background (the screen's area, a figure's frame).
    static QColor SfondoSotto(const QWidget *w);
};
