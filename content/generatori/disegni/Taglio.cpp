/*
 * Builds the cells for each way of cutting a unit. Strips and grids share one path: weights become
 * boundaries in Confini, and each pair of neighbouring boundaries becomes a rectangle in Cella.
 * Wedges take a list of angles, which the Angoli methods prepare. Cells that touch the outside are
 * drawn far too large on purpose, since the clip to the unit's outline trims them when they are
 * drawn or measured.
 */
#include "Taglio.h"

#include <QtMath>
#include <numeric>

namespace {

// Far enough to leave the canvas on every side.
constexpr double Lontano = 2000.0;

// Turns n weights into n + 1 boundaries. Weights 1, 1, 2 between -100 and 100 give -100, -50, 0,
// 100, and then the two ends move out to -2000 and 2000. The inner boundaries are worked out from
// the true extent first, so the widths still follow the weights inside the unit.
QVector<double> Confini(const QVector<double> &pesi, double minimo, double massimo)
{
    const double somma = std::accumulate(pesi.begin(), pesi.end(), 0.0);
    QVector<double> c;
    double cumulato = 0;
    c << minimo;
    for (int i = 0; i < pesi.size(); ++i) {
        cumulato += pesi.at(i);
        c << minimo + (massimo - minimo) * cumulato / somma;
    }
    // the outer cells reach well past the unit
    c.first() = -Lontano;
    c.last() = Lontano;
    return c;
}

QPolygonF Cella(QPointF centro, QPointF asseU, QPointF asseV, double u0, double u1, double v0, double v1)
{
    return QPolygonF({centro + u0 * asseU + v0 * asseV, centro + u1 * asseU + v0 * asseV,
                      centro + u1 * asseU + v1 * asseV, centro + u0 * asseU + v1 * asseV});
}

} // namespace

Suddivisione Taglio::Strisce(const Unita &u, const QVector<double> &pesi, double angolo)
{
    // A single row weight yields just the two far boundaries, so no dividing line crosses the
    // strips.
    return Griglia(u, {1.0}, pesi, angolo);
}

Suddivisione Taglio::Griglia(const Unita &u, const QVector<double> &pesiRighe, const QVector<double> &pesiColonne,
                             double angolo)
{
    const QPointF asseU = Direzione(angolo);      // across the columns
    const QPointF asseV = Direzione(angolo - 90); // down the rows
    double umin, umax, vmin, vmax;
    // The extents are measured from u.Centro along the same axes, which is why Cella must use that
    // point as its origin.
    u.Estensione(angolo, umin, umax);
    u.Estensione(angolo - 90, vmin, vmax);
    const QVector<double> cu = Confini(pesiColonne, umin, umax);
    const QVector<double> cv = Confini(pesiRighe, vmin, vmax);
    Suddivisione s;
    for (int r = 0; r + 1 < cv.size(); ++r)
        for (int c = 0; c + 1 < cu.size(); ++c)
            s.Aggiungi(Cella(u.Centro, asseU, asseV, cu.at(c), cu.at(c + 1), cv.at(r), cv.at(r + 1)), (r + c) % 2);
    return s;
}

Suddivisione Taglio::Settori(QPointF p, QVector<double> angoli)
{
    Suddivisione s;
    const int k = int(angoli.size());
    for (int i = 0; i < k; ++i) {
        const double a0 = angoli.at(i);
        double a1 = angoli.at((i + 1) % k);
        // Closes the turn: with angles 90, 210 and 330 the last wedge runs from 330 to 450. A
        // single angle gives one wedge of 360 degrees.
        while (a1 <= a0)
            a1 += 360;
        QPolygonF w;
        w << p;
        // points along a far arc keep the wedge whole however wide it is
        const int passi = int(std::ceil((a1 - a0) / 30.0));
        for (int j = 0; j <= passi; ++j)
            w << p + Lontano * Direzione(a0 + (a1 - a0) * j / passi);
        // with an odd number of wedges the last one meets the first: a third
        // colour keeps two neighbours from looking like one part
        s.Aggiungi(w, (k % 2 == 1 && i == k - 1 && k > 1) ? 2 : i % 2);
    }
    return s;
}

QVector<double> Taglio::AngoliVerso(QPointF p, const QVector<QPointF> &punti)
{
    QVector<double> a;
    for (const QPointF &q : punti) {
        const QPointF d = q - p;
        // Screen y grows downwards, so it is negated to match the angles that Direzione takes.
        a << qRadiansToDegrees(std::atan2(-d.y(), d.x()));
    }
    // keep them increasing from the first
    for (int i = 1; i < a.size(); ++i)
        while (a[i] <= a[i - 1])
            a[i] += 360;
    return a;
}

QVector<double> Taglio::AngoliUguali(int quanti, double primo)
{
    return AngoliPesati(QVector<double>(quanti, 1.0), primo);
}

QVector<double> Taglio::AngoliPesati(const QVector<double> &pesi, double primo)
{
    const double somma = std::accumulate(pesi.begin(), pesi.end(), 0.0);
    QVector<double> a;
    double cumulato = 0;
    for (double w : pesi) {
        // The angle is stored before its weight is added, so the last weight only sets the gap
        // back to the first. Weights 1, 1, 2 from 90 give 90, 180 and 270, leaving 180 degrees for
        // the last wedge.
        a << primo + 360.0 * cumulato / somma;
        cumulato += w;
    }
    return a;
}

Suddivisione Taglio::Anelli(QPointF centro, const QVector<double> &raggi)
{
    Suddivisione s;
    QPainterPath dentro;
    // Each disc loses the one before it, so n radii make a disc and n - 1 rings; the area outside
    // the last circle is added below as cell n + 1.
    for (int i = 0; i < raggi.size(); ++i) {
        QPainterPath disco;
        disco.addEllipse(centro, raggi.at(i), raggi.at(i));
        s.Aggiungi(disco.subtracted(dentro), i % 2);
        dentro = disco;
    }
    QPainterPath fuori;
    fuori.addRect(QRectF(centro.x() - Lontano, centro.y() - Lontano, 2 * Lontano, 2 * Lontano));
    s.Aggiungi(fuori.subtracted(dentro), int(raggi.size()) % 2);
    return s;
}

Suddivisione Taglio::TriangoloReticolo(const Unita &u, int k)
{
    // vertex 0 is the apex; rows run from it to the opposite side
    const QPointF a = u.Vertice(0), b = u.Vertice(1), c = u.Vertice(2);
    auto punto = [&](int i, int j) { return a + (b - a) * (double(i) / k) + (c - b) * (double(j) / k); };
    Suddivisione s;
    // Row i holds i + 1 triangles pointing like the whole and i reversed ones between them, so k =
    // 3 gives 1 + 3 + 5 = 9.
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j <= i; ++j) {
            s.Aggiungi(QPolygonF({punto(i, j), punto(i + 1, j), punto(i + 1, j + 1)}), 0);
            if (j < i)
                s.Aggiungi(QPolygonF({punto(i, j), punto(i + 1, j + 1), punto(i, j + 1)}), 1);
        }
    }
    return s;
}

Suddivisione Taglio::TriangoloInterno(const Unita &u, double t)
{
    const QPointF a = u.Vertice(0), b = u.Vertice(1), c = u.Vertice(2);
    // Each corner takes t * (1 - t) of the area. At t = 0.25 that is 0.1875 per corner and 0.4375
    // for the inner triangle.
    const QPointF ab = a + t * (b - a), bc = b + t * (c - b), ca = c + t * (a - c);
    Suddivisione s;
    s.Aggiungi(QPolygonF({a, ab, ca}), 0);
    s.Aggiungi(QPolygonF({b, bc, ab}), 0);
    s.Aggiungi(QPolygonF({c, ca, bc}), 0);
    s.Aggiungi(QPolygonF({ab, bc, ca}), 1);
    return s;
}

Suddivisione Taglio::Poligoni(const QVector<QPolygonF> &poligoni)
{
    Suddivisione s;
    // Parity follows the list order alone, so the caller must order the polygons so that
    // neighbours alternate.
    for (int i = 0; i < poligoni.size(); ++i)
        s.Aggiungi(poligoni.at(i), i % 2);
    return s;
}
