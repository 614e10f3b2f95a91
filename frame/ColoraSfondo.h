#pragma once

class QColor;
class QWidget;

// Gives a widget a background of its own in one colour: the window colour
// of its palette, which the widget fills in before it draws. What lies on
// it keeps its own colour, or shows this one where it draws no background.
void ColoraSfondo(QWidget *widget, const QColor &colore);
