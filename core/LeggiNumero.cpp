/*
 * Reads the number at the start of a text, with a point for decimals whatever the locale, and
 * ignores what follows it: "- 1 2.5x" gives -12.5 and "3,5" gives 3.
 */
#include "core/LeggiNumero.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double LeggiNumero(const QString &testo)
{
    std::string numero; // sign, digits and point, blanks left out
    bool segnoVisto = false;
    bool puntoVisto = false;
    bool cifraVista = false;
    bool negativo = false;
    bool interaNonNulla = false;

    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        // from_chars accepts no leading plus, so the sign is kept apart in negativo. A second
        // sign, or one after a digit or point, ends the number: "5-3" gives 5.
        if ((u == u'+' || u == u'-') && !segnoVisto && numero.empty()) {
            segnoVisto = true;
            negativo = (u == u'-');
            continue;
        }
        if (u >= u'0' && u <= u'9') {
            cifraVista = true;
            if (!puntoVisto && u != u'0')
                interaNonNulla = true;
            numero.push_back(static_cast<char>(u));
            continue;
        }
        if (u == u'.' && !puntoVisto) {
            puntoVisto = true;
            numero.push_back('.');
            continue;
        }
        break;
    }
    // Past this check numero holds a digit, so back() below is valid; a lone "." gives 0.
    if (!cifraVista)
        return 0.0;

    double valore = 0.0;
    const char *inizio = numero.data();
    const char *fine = inizio + numero.size();
    // from_chars wants a digit or a point first; "5." is read as "5".
    if (numero.back() == '.')
        --fine;
    const auto esito = std::from_chars(inizio, fine, valore, std::chars_format::fixed);
    // from_chars reports too large and too small alike and leaves valore unchanged. A nonzero
    // digit before the point tells them apart: 1 followed by 400 zeros becomes infinity.
    if (esito.ec == std::errc::result_out_of_range)
        valore = interaNonNulla ? std::numeric_limits<double>::infinity() : 0.0;
    else if (esito.ec != std::errc())
        valore = 0.0;
    return negativo ? -valore : valore;
}
