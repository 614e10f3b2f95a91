#include "core/Dialoghi.h"

#include <QString>

QString Dialoghi::Titolo() { return QStringLiteral("Le spartelle"); }
