#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

// The frame that shows which control has the keyboard: two rings, each two
// designed pixels wide, drawn just inside a control's rectangle on top of
// what the control drew, in colours that stand out from the control and
// from the ground around it (ColoriFuoco). A control without the focus
// draws none of it and looks as it always did.
class AnelloFuoco
{
public:
    static constexpr int Spessore = 2; // each of the two rings

    // Both rings inside "r": the outer one beside "sfondo", the inner one
    // beside "controllo".
    static void Disegna(QPainter &p, const QRect &r, const QColor &sfondo, const QColor &controllo);

    // The colour of the ground "w" stands on: the nearest enclosing widget
    // that fills its own background (the screen's area, a figure's frame).
    static QColor SfondoSotto(const QWidget *w);
};
