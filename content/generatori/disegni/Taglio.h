#pragma once

#include "Suddivisione.h"
#include "Unita.h"

#include <QVector>

// The ways of cutting a unit. Weights give the relative sizes along the cut:
// equal weights cut strips or grids into equal parts, unequal ones do not.
class Taglio
{
public:
    // Parallel strips whose dividing lines stand across the direction of
    // angolo, with widths in proportion to pesi.
    static Suddivisione Strisce(const Unita &u, const QVector<double> &pesi, double angolo);

    // A grid of rows and columns along the unit's own axes, turned by angolo.
    static Suddivisione Griglia(const Unita &u, const QVector<double> &pesiRighe, const QVector<double> &pesiColonne,
                                double angolo);

    // Wedges from the point p, one between each pair of consecutive angles
    // (increasing, spanning less than one full turn from the first).
    static Suddivisione Settori(QPointF p, QVector<double> angoli);

    // Angles from p towards the given points, for cuts from a point to
    // vertices or to the middles of sides.
    static QVector<double> AngoliVerso(QPointF p, const QVector<QPointF> &punti);

    // Equal angles from the first one.
    static QVector<double> AngoliUguali(int quanti, double primo);

    // Angles from the first one with gaps in proportion to pesi.
    static QVector<double> AngoliPesati(const QVector<double> &pesi, double primo);

    // A disc and rings about the centre, for the given radii (increasing).
    static Suddivisione Anelli(QPointF centro, const QVector<double> &raggi);

    // A triangle cut into k*k small triangles by lines parallel to its sides.
    static Suddivisione TriangoloReticolo(const Unita &u, int k);

    // A triangle cut into three corner triangles and an inner one by joining
    // the points at fraction t along each side (t = 0.5 gives four equal parts).
    static Suddivisione TriangoloInterno(const Unita &u, double t);

    // Cells given one by one.
    static Suddivisione Poligoni(const QVector<QPolygonF> &poligoni);
};
