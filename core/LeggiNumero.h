#pragma once

class QString;

// The number that a typed text begins with, as every answer box reads it:
//  - blanks, tabs and line feeds are ignored wherever they stand ("1 2" is 12);
//  - an optional "+" or "-", then decimal digits with at most one "." (always
//    the full stop, whatever the regional settings);
//  - reading stops at the first character that cannot continue the number
//    ("3,5" is 3, "4/5" is 4, "2.5.1" is 2.5);
//  - a text with no digit before that point reads as 0 ("", "tre", ".", "-").
// Other notations are not numbers here: "1e2" reads as 1 (the exponent is
// not taken), "&H10" and "0x10" as 0 and 0 (nothing, or "0", before the
// letter). A number too large for a double reads as plus or minus infinity,
// which equals no answer; the result is never NaN.
double LeggiNumero(const QString &testo);
