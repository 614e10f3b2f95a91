#include "Calcolo.h"

#include <cmath>

namespace Calcolo {

namespace {
constexpr double PiGreco = 3.14159265358979323846;
}

double SenoCiclo(double x)
{
    // Fold to a quarter of a cycle, where the Taylor series converges fast:
    // at pi/2 the first term left out is below 1e-12.
    double c = x - std::floor(x); // [0, 1)
    double segno = 1.0;
    if (c >= 0.5) {
        c -= 0.5;
        segno = -1.0;
    }
    if (c > 0.25)
        c = 0.5 - c; // [0, 0.25]
    const double t = 2.0 * PiGreco * c;
    const double t2 = t * t;
    double termine = t;
    double somma = t;
    for (int k = 1; k <= 8; ++k) {
        termine = -termine * t2 / double((2 * k) * (2 * k + 1));
        somma += termine;
    }
    return segno * somma;
}

double EsponenzialeNegativo(double x)
{
    if (x >= 0.0)
        return 1.0;
    if (x < -700.0)
        return 0.0;
    // e^x = (e^(x / 2^n))^(2^n), with x / 2^n small enough for a short series.
    int n = 0;
    while (x < -0.125) {
        x /= 2.0;
        ++n;
    }
    double termine = 1.0;
    double somma = 1.0;
    for (int k = 1; k <= 12; ++k) {
        termine = termine * x / double(k);
        somma += termine;
    }
    for (int i = 0; i < n; ++i)
        somma *= somma;
    return somma;
}

} // namespace Calcolo
