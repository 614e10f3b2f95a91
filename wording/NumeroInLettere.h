#pragma once
#include <cstdint>
#include <string>

// A whole number written out in Italian, capital letters with no blanks.
std::string NumeroInLettere(std::int16_t x);
