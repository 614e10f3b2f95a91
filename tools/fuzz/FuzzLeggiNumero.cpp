// Fuzzes LeggiNumero with any text (the bytes read as UTF-8) and checks what
// it promises, against a reading made another way:
//  - the result is never NaN;
//  - it is the value of the longest number prefix of the text once every
//    blank, tab and line feed is taken out (sign, digits, at most one point),
//    0 when that prefix has no digit, correctly rounded; a value too small
//    for a normal double may read as 0;
//  - a blank put in anywhere, or a letter added at the end, changes nothing.
#include "core/LeggiNumero.h"

#include <QByteArray>
#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
[[noreturn]] void Fallisci(const char *perche, const QString &testo, double letto, double atteso)
{
    std::fprintf(stderr, "LeggiNumero broke its promise: %s\n  text (UTF-8): \"%s\"\n  read %.17g, expected %.17g\n",
                 perche, testo.toUtf8().constData(), letto, atteso);
    std::abort();
}

// The number prefix of the text with its blanks taken out: [+-]?[0-9]*(.[0-9]*)?
std::string Prefisso(QString testo, bool &cifra)
{
    testo.remove(QLatin1Char(' '));
    testo.remove(QLatin1Char('\t'));
    testo.remove(QLatin1Char('\n'));
    std::string p;
    cifra = false;
    int i = 0;
    if (i < testo.size() && (testo[i] == QLatin1Char('+') || testo[i] == QLatin1Char('-')))
        p.push_back(testo[i++].toLatin1());
    bool punto = false;
    for (; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        if (c >= u'0' && c <= u'9') {
            cifra = true;
            p.push_back(static_cast<char>(c));
        } else if (c == u'.' && !punto) {
            punto = true;
            p.push_back('.');
        } else {
            break;
        }
    }
    return p;
}

double Atteso(const QString &testo)
{
    bool cifra = false;
    const std::string p = Prefisso(testo, cifra);
    if (!cifra)
        return 0.0;
    // strtod reads the same notation in the "C" locale, which the fuzzer never changes.
    return std::strtod(p.c_str(), nullptr);
}

bool Uguali(double letto, double atteso)
{
    if (letto == atteso)
        return true;
    // Underflow: a value below the normal range may come out as 0.
    return std::fabs(atteso) < DBL_MIN && letto == 0.0;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t n)
{
    const QString testo = QString::fromUtf8(reinterpret_cast<const char *>(dati), static_cast<qsizetype>(n));
    const double letto = LeggiNumero(testo);
    if (std::isnan(letto))
        Fallisci("NaN", testo, letto, 0.0);

    const double atteso = Atteso(testo);
    if (!Uguali(letto, atteso))
        Fallisci("not the value of the number prefix", testo, letto, atteso);

    const qsizetype dove = n == 0 ? 0 : static_cast<qsizetype>(dati[0]) % (testo.size() + 1);
    QString conBlank = testo;
    conBlank.insert(dove, QLatin1Char(' '));
    const double letto2 = LeggiNumero(conBlank);
    if (letto2 != letto)
        Fallisci("a blank put in changed the value", conBlank, letto2, letto);

    const double letto3 = LeggiNumero(testo + QLatin1Char('x'));
    if (letto3 != letto)
        Fallisci("a letter added at the end changed the value", testo + QLatin1Char('x'), letto3, letto);
    return 0;
}
