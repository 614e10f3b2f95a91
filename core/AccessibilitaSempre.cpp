/*
 * Turns an unset variable into "1" and a refusal into an unset one; other values pass unchanged.
 */
#include "core/AccessibilitaSempre.h"

std::optional<QByteArray> AccessibilitaSempre::PerQt(const std::optional<QByteArray> &trovato)
{
    if (!trovato)
        return QByteArray("1");
    const QByteArray v = trovato->trimmed().toLower();
    if (v == "0" || v == "false" || v == "no" || v == "off")
        return std::nullopt;
    return trovato;
}
