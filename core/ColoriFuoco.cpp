#include "core/ColoriFuoco.h"

#include <algorithm>
#include <cmath>

namespace {
double Lineare(int canale)
{
    const double c = canale / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The grey (black and white included) whose least contrast with "a" and "b"
// is the largest: the clearest single colour beside both.
QColor GrigioMigliore(const QColor &a, const QColor &b, double *minimo)
{
    QColor migliore(Qt::black);
    double meglio = -1;
    for (int v = 0; v <= 255; ++v) {
        const QColor g(v, v, v);
        const double m = std::min(ColoriFuoco::Contrasto(g, a), ColoriFuoco::Contrasto(g, b));
        if (m > meglio) {
            meglio = m;
            migliore = g;
        }
    }
    *minimo = meglio;
    return migliore;
}
}

double ColoriFuoco::Luminanza(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Lineare(rgb.red()) + 0.7152 * Lineare(rgb.green()) + 0.0722 * Lineare(rgb.blue());
}

double ColoriFuoco::Contrasto(const QColor &a, const QColor &b)
{
    const double la = Luminanza(a) + 0.05, lb = Luminanza(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

ColoriFuoco ColoriFuoco::Per(const QColor &sfondo, const QColor &controllo)
{
    double minimo = 0;
    const QColor unico = GrigioMigliore(sfondo, controllo, &minimo);
    if (minimo >= ContrastoMinimo)
        return ColoriFuoco{unico, unico};
    // Black or white, whichever the ground sets off better, outside; inside,
    // the grey clearest against both the control and that outer ring.
    const QColor nero(Qt::black), bianco(Qt::white);
    const QColor esterno = Contrasto(nero, sfondo) >= Contrasto(bianco, sfondo) ? nero : bianco;
    const QColor interno = GrigioMigliore(controllo, esterno, &minimo);
    return ColoriFuoco{esterno, interno};
}
