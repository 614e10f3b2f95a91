#include "wording/NumeroInLettere.h"

#include <array>
#include <string_view>

namespace {

// Words looked up by three rules: a units value u (0 to 20) is entry u + 1,
// a tens digit t (2 to 9) is entry t + 19, a hundreds digit c (2 to 9) is
// entry c + 1. Entry 1 is empty so that a units value 0 adds nothing, and
// "VENTI" serves both as the units value 20 and as the tens digit 2.
// Entries 0, 29 and 30 are never read.
const std::array<std::string_view, 31> ParoleNumeri = {
    "",          "",         "UNO",         "DUE",      "TRE",        "QUATTRO", "CINQUE",  "SEI",
    "SETTE",     "OTTO",     "NOVE",        "DIECI",    "UNDICI",     "DODICI",  "TREDICI", "QUATTORDICI",
    "QUINDICI",  "SEDICI",   "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI",   "TRENTA",  "QUARANTA",
    "CINQUANTA", "SESSANTA", "SETTANTA",    "OTTANTA",  "NOVANTA",    "",        ""};

} // namespace

std::string NumeroInLettere(std::int16_t x)
{
    std::string s;
    int resto = x; // our own copy, reduced group by group

    // The thousands group first, then the units group.
    for (int potenza : {1000, 1}) {
        const int v = resto / potenza;
        if (v <= 0)
            continue; // a negative number writes nothing at all

        int w = v;
        if (w > 99) {
            const int c = w / 100;
            w -= 100 * c;
            if (c != 1)
                s += ParoleNumeri[c + 1];
            s += "CENTO";
        }
        if (w > 20) {
            const int t = w / 10;
            s += ParoleNumeri[t + 19];
            w -= 10 * t;
            // VENTI + UNO is VENTUNO, TRENTA + OTTO is TRENTOTTO.
            if (w == 1 || w == 8)
                s.pop_back();
        }
        s += ParoleNumeri[w + 1];

        if (potenza == 1000) {
            if (v == 1) {
                // The text is just "UNO" here: one thousand is MILLE.
                s.erase(s.size() - 3);
                s += "MILLE";
            } else {
                s += "MILA";
            }
        }
        resto -= v * potenza;
    }

    return s.empty() ? std::string("ZERO") : s;
}
