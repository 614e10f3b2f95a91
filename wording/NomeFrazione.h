#pragma once
#include <cstdint>
#include <string>

// The Italian name of the fraction n/d in lower case, as the child reads it:
// the numerator in words, three blanks, the ordinal stem of d and the ending
// "o" when n is 1, "i" otherwise (also when n = d): «tre   quarti»,
// «uno   primo». With UsaUn on, the numerator 1 is written "un" followed by
// two blanks instead: «un  quarto»; other numerators are not affected.
//
// Meant for n and d from 1 to 20. Outside that range it still returns a
// name and reads nothing out of bounds: the numerator is written as
// NumeroInLettere writes it («zero» for 0 and negatives, «ventuno» for 21),
// and a denominator outside 1 to 20 has no stem, so only the ending follows
// the blanks («tre   i»).
std::string NomeFrazione(std::int16_t n, std::int16_t d, bool UsaUn);
