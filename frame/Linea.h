#pragma once

#include <QWidget>

// A straight horizontal line of a given thickness, in the window text colour:
// the fraction bar between a numerator box and a denominator box.
class Linea : public QWidget
{
    Q_OBJECT
public:
    // From (x1, y) to (x2, y) in twips, "spessore" pixels thick, centred on y.
    Linea(int x1Twips, int x2Twips, int yTwips, int spessore, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
