#pragma once

#include "AnalisiParti.h"

#include <QString>
#include <QVector>

// What a picture of equal or unequal parts must be for a child of seven to
// judge it. Equal parts are equal within the noise of drawing and encoding.
// In an unequal picture one part is at least 1.4 times another: below that,
// shown at 267 pixels, the parts look equal even to an adult. A picture is
// either a near miss, under 1.6, which a careful child sees on a second look,
// or plainly unequal, from 1.7; one in between is neither. About a third of
// the unequal set are near misses, so that the exercise asks for care without
// becoming a guess.
class CriteriFigure
{
public:
    static constexpr double TolleranzaUguali = 1.03;
    static constexpr double MinimoDiverse = 1.4;
    static constexpr double FineQuasiUguali = 1.6;
    static constexpr double MinimoEvidenti = 1.7;
    static constexpr double QuotaQuasiUgualiMinima = 0.25;
    static constexpr double QuotaQuasiUgualiMassima = 0.40;

    // What is wrong with the parts found in a picture of the given set, or
    // an empty text when nothing is.
    static QString Difetto(const AnalisiParti &a, bool uguali);

    static bool QuasiUguale(double rapporto);

    // The share of near misses among the ratios of an unequal set.
    static double QuotaQuasiUguali(const QVector<double> &rapporti);
};
