/*
 * Defines the stem table that NomeFrazione indexes directly by denominator.
 */
#include "wording/Parole.h"

// Position is the denominator: entry 2 gives «mezzo» or «mezzi».
const std::array<std::string_view, 21> Parole = {
    "",
    "prim",       "mezz",       "terz",           "quart",
    "quint",      "sest",       "settim",         "ottav",
    "non",        "decim",      "undicesim",      "dodicesim",
    "tredicesim", "quattordicesim", "quindicesim", "sedicesim",
    "diciassettesim", "diciottesim", "diciannovesim", "ventesim"};
