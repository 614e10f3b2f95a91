#pragma once

#include <QFont>

// The font of everything whose font the screens' design does not name: the
// exercise screens' menu bar, the message boxes, the notes in place of a
// picture. It is the program's own choice, never the desktop's default, which
// differs from machine to machine (DejaVu Sans, Nimbus Sans, Liberation Mono
// where nothing else is installed) and with it the bar's look and height.
// Liberation Sans is the family the designed "Arial" and "MS Sans Serif" are
// drawn in too, and the package depends on it.
namespace Caratteri {
inline QFont Comune()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(9);
    return f;
}
} // namespace Caratteri
