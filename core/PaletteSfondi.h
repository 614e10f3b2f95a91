#pragma once

#include <QColor>
#include <cstdint>

class FonteCasuale;

// The background palette of the exercise screens, entries 1 to 18, kept as
// stored values 0x00BBGGRR (blue in the high byte). Some colours stand more
// than once, which makes them more likely.
std::uint32_t ValorePaletteSfondi(int n);

// Entry n as a colour; outside 1..18 the window's designed cyan.
QColor PaletteSfondi(int n);

// A stored 0x00BBGGRR value as a colour.
QColor ColoreDaValore(std::uint32_t bbggrr);

// A fresh background for a question: PaletteSfondi(Estrai(18, 1)).
QColor ColoreCasuale(FonteCasuale &caso);
