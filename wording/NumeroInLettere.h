#pragma once
#include <cstdint>
#include <string>

// A whole number written out in Italian: capital letters A to Z only, the
// words run together with no blanks («VENTUNO», «DUEMILA», «MILLEUNO»).
//
// Defined for the whole 16-bit signed range and never empty. 0 and every
// negative number give «ZERO». The words are joined as they stand: only a
// tens word loses its final vowel, and only before UNO or OTTO («VENTUNO»,
// «TRENTOTTO»); CENTO keeps it («CENTOUNO», «CENTOOTTO») and TRE keeps its
// plain E («VENTITRE»).
std::string NumeroInLettere(std::int16_t x);
