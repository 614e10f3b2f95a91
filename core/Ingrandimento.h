#pragma once

#include <QSize>

// The fitted start: how much the designed screens are enlarged so that they
// fill a large screen (a classroom whiteboard, a 1920x1080 monitor).
namespace Ingrandimento {
// The option that asks for it on the command line.
constexpr const char *Opzione = "--ingrandita";

// The area every screen is designed in, in pixels: all controls lie within it.
QSize AreaDisegnata();

// Whether the command line asks for the fitted start: one of the arguments
// after the program's name is exactly the option.
bool Chiesto(int argc, const char *const *argv);

// The largest uniform factor at which "area" fits within "disponibile"
// (both in device pixels). Never below 1: a screen smaller than the design
// gets the design as it is, as the plain start does. A factor that lies just
// above a whole number (within 1 %) becomes that number, so that each
// designed pixel is exactly a square of device pixels, at the cost of at most
// a hundredth of the size.
double Fattore(const QSize &disponibile, const QSize &area);
} // namespace Ingrandimento
