#pragma once

#include <QRect>
#include <QSize>

// The fitted start: how much the designed screens are enlarged so that they
// fill a large screen (a classroom whiteboard, a 1920x1080 monitor).
namespace Ingrandimento {
// The option that asks for it on the command line.
constexpr const char *Opzione = "--ingrandita";

// The height of the exercise screens' menu bar, in pixels, fixed whatever
// the font or the style would ask for: the fitted factor then depends on the
// screen alone (1080 rows hold 519 + 19 at exactly 2).
constexpr int AltezzaBarraMenu = 19;

// Whether the command line asks for the fitted start: one of the arguments
// after the program's name is exactly the option.
bool Chiesto(int argc, const char *const *argv);

// The largest uniform factor at which "area" fits within "disponibile"
// (both in the same pixels: the screen's logical ones at its own scale).
// Never below 1: a screen smaller than the design gets the design as it is,
// as the plain start does. A factor that lies just
// above a whole number (within 1 %) becomes that number, so that each
// designed pixel is exactly a square of device pixels, at the cost of at most
// a hundredth of the size.
double Fattore(const QSize &disponibile, const QSize &area);

// The factor for a platform that maximises the window itself, as Windows
// does: "pixel" is the available area in device pixels and "piattaforma"
// the platform's own device pixels to a logical one (1.25 at 120 dpi). Qt
// takes the area to logical pixels and the maximised size back to device
// ones, each time to the nearest whole pixel; at the plain fit, 768 rows at
// 120 dpi are 614 logical pixels, fitted exactly by 538 designed ones,
// whose 767.5 device rows come back as 767, and the last row stays black.
// The largest factor, at most the plain fit's (Fattore of the area in
// logical pixels, fractions kept), at which that round trip ends on the
// whole area each way; a few hundredths of a per cent smaller at most.
// At a platform ratio of 1 the plain fit of the whole pixels, as Fattore.
double FattoreMassimizzato(const QSize &pixel, double piattaforma, const QSize &area);

// The window geometry, in logical pixels, that covers the screen's available
// area "disponibile" at "rapporto" device pixels to a logical one. At a
// fractional ratio Qt rounds the screen's size to whole logical pixels, and
// a window of that size may end a device pixel short of the right or bottom
// edge, which stays black when no window manager maximises the window: one
// logical pixel more each way covers it, the excess lying off the screen.
QRect Coprente(const QRect &disponibile, double rapporto);

// Where "contenuto" starts so that it stands centred in "disponibile", in
// whole pixels (the odd one on the right or below); never before the top-left
// corner, when it does not fit.
QPoint Origine(const QSize &disponibile, const QSize &contenuto);
} // namespace Ingrandimento
