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
