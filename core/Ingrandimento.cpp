#include "core/Ingrandimento.h"

#include <algorithm>
#include <cmath>
#include <cstring>

bool Ingrandimento::Chiesto(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], Opzione) == 0)
            return true;
    return false;
}

double Ingrandimento::Fattore(const QSize &disponibile, const QSize &area)
{
    if (area.isEmpty() || disponibile.isEmpty())
        return 1.0;
    const double f = std::min(double(disponibile.width()) / area.width(), double(disponibile.height()) / area.height());
    if (f <= 1.0)
        return 1.0;
    const double intero = std::floor(f);
    return f < intero * 1.01 ? intero : f;
}

QRect Ingrandimento::Coprente(const QRect &disponibile, double rapporto)
{
    if (std::abs(rapporto - std::round(rapporto)) < 1e-9)
        return disponibile;
    return disponibile.adjusted(0, 0, 1, 1);
}

QPoint Ingrandimento::Origine(const QSize &disponibile, const QSize &contenuto)
{
    return QPoint(std::max(0, (disponibile.width() - contenuto.width()) / 2),
                  std::max(0, (disponibile.height() - contenuto.height()) / 2));
}
