/*
 * Turns twips into a pixel rectangle and fills it whole.
 */
#include "frame/Linea.h"

#include "core/Twips.h"

#include <QPainter>

Linea::Linea(int x1Twips, int x2Twips, int yTwips, int spessore, QWidget *parent)
    : QWidget(parent)
{
    const int x1 = Twips::Px(x1Twips);
    const int x2 = Twips::Px(x2Twips);
    const int y = Twips::Px(yTwips);
    // Both end pixels count: x from 10 to 20 is 11 wide. Thickness 3 at y 50 covers rows 49 to 51.
    setGeometry(x1, y - spessore / 2, x2 - x1 + 1, spessore);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("linea di frazione"));
}

void Linea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::WindowText));
}
