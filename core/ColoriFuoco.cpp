#include "core/ColoriFuoco.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {
double LineareCalcolato(int canale)
{
    const double c = canale / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Each of the 256 channel values once, at the first need: a focused
// control's frame is drawn at every paint, and the search for the best grey
// would otherwise take thousands of powers each time.
double Lineare(int canale)
{
    static const std::array<double, 256> tabella = [] {
        std::array<double, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = LineareCalcolato(int(i));
        return t;
    }();
    return tabella[std::size_t(std::clamp(canale, 0, 255))];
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
    // The pairs a screen paints are few (its ground against its buttons and
    // its boxes) and change only with a new background: the last few answers
    // are kept, so that a paint finds its colours instead of working them out.
    struct Voce
    {
        QRgb sfondo = 0, controllo = 0;
        bool piena = false;
        ColoriFuoco colori;
    };
    thread_local std::array<Voce, 4> recenti;
    thread_local std::size_t prossima = 0;
    const QRgb s = sfondo.rgba(), c = controllo.rgba();
    for (const Voce &v : recenti)
        if (v.piena && v.sfondo == s && v.controllo == c)
            return v.colori;
    const ColoriFuoco colori = Calcola(sfondo, controllo);
    recenti[prossima] = Voce{s, c, true, colori};
    prossima = (prossima + 1) % recenti.size();
    return colori;
}

ColoriFuoco ColoriFuoco::Calcola(const QColor &sfondo, const QColor &controllo)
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
