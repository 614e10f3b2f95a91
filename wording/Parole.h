#pragma once
#include <array>
#include <string_view>

// Ordinal stems of the denominators 1 to 20, to be followed by the ending
// "o" (one part) or "i" (several parts): Parole[4] is "quart". Entry 0 is
// empty and has no meaning.
extern const std::array<std::string_view, 21> Parole;
