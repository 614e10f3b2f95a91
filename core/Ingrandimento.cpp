#include "core/Ingrandimento.h"

#include <QByteArray>
#include <QtGlobal>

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

namespace {
double Adatto(double larghezza, double altezza, const QSize &area)
{
    if (area.isEmpty() || !(larghezza > 0.0) || !(altezza > 0.0))
        return 1.0;
    const double f = std::min(larghezza / area.width(), altezza / area.height());
    if (f <= 1.0)
        return 1.0;
    const double intero = std::floor(f);
    return f < intero * 1.01 ? intero : f;
}

// Whether n device pixels, taken to logical ones and back at "rapporto" as
// Qt takes them (to the nearest whole pixel), still reach the last one: the
// logical size must end past the last device pixel's middle.
bool Arriva(int n, double rapporto)
{
    const int logici = qRound(n * (1.0 / rapporto));
    return logici * rapporto > n - 0.49;
}

// The factor as Qt reads it back from its environment (twelve digits).
double ComeLetto(double f) { return QByteArray::number(f, 'g', 12).toDouble(); }
}

double Ingrandimento::Fattore(const QSize &disponibile, const QSize &area)
{
    if (disponibile.isEmpty())
        return 1.0;
    return Adatto(double(disponibile.width()), double(disponibile.height()), area);
}

double Ingrandimento::FattoreMassimizzato(const QSize &pixel, double piattaforma, const QSize &area)
{
    if (pixel.isEmpty() || !(piattaforma > 0.0))
        return 1.0;
    if (piattaforma == 1.0)
        return Fattore(pixel, area);
    const double adatto = Adatto(pixel.width() / piattaforma, pixel.height() / piattaforma, area);
    // Smaller factors only make the logical area larger: the design still
    // fits. Steps of a hundred-thousandth find the nearest that covers.
    for (int passo = 0; passo <= 1000; ++passo) {
        const double f = ComeLetto(adatto * (1.0 - passo * 1e-5));
        if (f < 1.0)
            break;
        if (Arriva(pixel.width(), piattaforma * f) && Arriva(pixel.height(), piattaforma * f))
            return f;
    }
    return adatto;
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
