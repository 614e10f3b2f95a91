/*
 * Judges an analysed picture by the ratio of its largest part to its smallest, after testing that
 * there is an outside and at least two parts, and reports only the first fault met.
 */
#include "CriteriFigure.h"

#include <algorithm>

QString CriteriFigure::Difetto(const AnalisiParti &a, bool uguali)
{
    const QString com = a.Descrivi();
    if (!a.FuoriTrovato)
        return QStringLiteral("the unit fills the whole picture: no white around it");
    if (a.Parti.size() < 2)
        return QStringLiteral("not cut into parts: ") + com;
    const double r = a.Rapporto();
    if (uguali) {
        if (a.Parti.size() > 8)
            return QStringLiteral("too many parts to count at a glance: ") + com;
        if (r > TolleranzaUguali)
            return QStringLiteral("parts not equal: ") + com;
        return QString();
    }
    if (r < MinimoDiverse)
        return QStringLiteral("parts too close to equal to be told apart, under %1: ").arg(MinimoDiverse) + com;
    // A ratio of 1.5 passes as a near miss, 1.6 and 1.65 are refused, 1.7 passes.
    if (r >= FineQuasiUguali && r < MinimoEvidenti)
        return QStringLiteral("neither a near miss (under %1) nor plainly unequal (from %2): ")
                   .arg(FineQuasiUguali)
                   .arg(MinimoEvidenti)
               + com;
    return QString();
}

// The lower bound is included, the upper is not.
bool CriteriFigure::QuasiUguale(double rapporto) { return rapporto >= MinimoDiverse && rapporto < FineQuasiUguali; }

double CriteriFigure::QuotaQuasiUguali(const QVector<double> &rapporti)
{
    // An empty set gives 0.0 instead of a division by zero.
    if (rapporti.isEmpty())
        return 0.0;
    return double(std::count_if(rapporti.begin(), rapporti.end(), QuasiUguale)) / double(rapporti.size());
}
