#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// The screens are designed in twips: 15 twips to a pixel at 96 dots per inch.
namespace Twips {
constexpr int Px(int twips) { return twips / 15; }

inline QRect Rett(int sinistra, int alto, int larghezza, int altezza)
{
    return QRect(Px(sinistra), Px(alto), Px(larghezza), Px(altezza));
}

// The same for a rectangle held in twips.
inline QRect Rett(const QRect &twips) { return Rett(twips.left(), twips.top(), twips.width(), twips.height()); }

// The area every screen is designed in, in pixels: all controls lie within it.
inline QSize AreaDisegnata() { return Rett(0, 0, 9510, 7785).size(); }

// A bold font of the given family and point size.
inline QFont Grassetto(const char *famiglia, double punti)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(true);
    // Windows' "MS Sans Serif" is a bitmap font that stops short of the
    // sizes designed here: only an outline font is taken, so the family it
    // stands for (Liberation Sans) is drawn instead, as on Linux.
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}
} // namespace Twips
