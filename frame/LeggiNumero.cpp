/*
 * Gives 0 for every text, without reading it.
 */
#include "frame/LeggiNumero.h"
#include <QString>

double LeggiNumero(const QString &)
{
    return 0;
}
