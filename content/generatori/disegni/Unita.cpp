/*
 * Builds the shapes to be cut and answers geometric questions about them. Crea makes a polygon
 * around the origin, turns it, shrinks it if it is too large and moves it to the middle of the
 * canvas; a circle skips all that and keeps only a centre and a radius. Cutting code then relies
 * on Centro, the vertices and Estensione, which share the angle convention of Direzione.
 */
#include "Unita.h"

#include <QtMath>
#include <algorithm>

// Angles grow counter-clockwise as seen on screen. The sine is negated because y points down, so
// 90 degrees gives (0, -1), straight up.
QPointF Direzione(double angolo)
{
    const double r = qDegreesToRadians(angolo);
    return QPointF(std::cos(r), -std::sin(r));
}

namespace {

QPolygonF Regolare(int lati, double raggio, double primoAngolo)
{
    QPolygonF p;
    for (int i = 0; i < lati; ++i)
        p << raggio * Direzione(primoAngolo + 360.0 * i / lati);
    return p;
}

QPolygonF Rettangolo(double larghezza, double altezza)
{
    const double x = larghezza / 2, y = altezza / 2;
    // counter-clockwise on screen: right-bottom, right-top, left-top, left-bottom
    return QPolygonF({QPointF(x, y), QPointF(x, -y), QPointF(-x, -y), QPointF(-x, y)});
}

} // namespace

QSizeF Unita::Misura(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Quadrato:
        return QSizeF(436, 436);
    case Tipo::Rettangolo32:
        return QSizeF(480, 320);
    case Tipo::Rettangolo21:
        return QSizeF(480, 240);
    default:
        return QSizeF();
    }
}

// A width or height of zero or less selects the default from Misura. Both are ignored for shapes
// other than the square and the rectangles.
Unita Unita::Crea(Tipo tipo, double rotazione, double larghezza, double altezza)
{
    Unita u;
    u.Genere = tipo;
    u.Rotazione = rotazione;
    const QPointF mezzo(Lato / 2, Lato / 2);
    QPolygonF p;
    switch (tipo) {
    case Tipo::Cerchio:
        u.Centro = mezzo;
        u.Raggio = 236.0;
        return u;
    case Tipo::Quadrato:
    case Tipo::Rettangolo32:
    case Tipo::Rettangolo21:
        p = Rettangolo(larghezza > 0 ? larghezza : Misura(tipo).width(), altezza > 0 ? altezza : Misura(tipo).height());
        break;
    case Tipo::Triangolo:
        // The radius of an equilateral triangle is its side divided by the square root of 3, so
        // the side is 480.
        p = Regolare(3, 480 / std::sqrt(3.0), 90);
        break;
    case Tipo::Esagono:
        p = Regolare(6, 240, 0);
        break;
    case Tipo::Ottagono:
        p = Regolare(8, 252, 22.5);
        break;
    case Tipo::Pentagono:
        p = Regolare(5, 250, 90);
        break;
    }
    // Turn about the centre of symmetry, then place the bounding box in the
    // middle of the canvas, so that triangles and pentagons sit balanced.
    for (QPointF &v : p) {
        const double r = qDegreesToRadians(rotazione);
        const double c = std::cos(r), s = std::sin(r);
        // Turns the same way as Direzione: (1, 0) turned by 90 degrees becomes (0, -1).
        v = QPointF(v.x() * c + v.y() * s, -v.x() * s + v.y() * c);
    }
    // A turned square stands on a corner and would outgrow the canvas.
    QRectF box = p.boundingRect();
    const double massimo = 490.0;
    if (box.width() > massimo || box.height() > massimo) {
        // A 436 square turned by 45 degrees spans about 617, so it shrinks by about 0.79. Both
        // axes share one factor, which keeps the proportions.
        const double scala = massimo / std::max(box.width(), box.height());
        for (QPointF &v : p)
            v *= scala;
        box = p.boundingRect();
    }
    const QPointF spostamento = mezzo - box.center();
    p.translate(spostamento);
    u.Vertici = p;
    // The polygon was built around the origin, so the shift is also where its centre of symmetry
    // lands. For an upright triangle this lies about 69 units below the middle of the canvas.
    u.Centro = spostamento;
    return u;
}

QPainterPath Unita::Contorno() const
{
    QPainterPath c;
    if (Cerchio()) {
        c.addEllipse(Centro, Raggio, Raggio);
    } else {
        c.addPolygon(Vertici);
        c.closeSubpath();
    }
    return c;
}

QPointF Unita::Vertice(int i) const
{
    const int k = int(Vertici.size());
    // Wraps in both directions, so on a triangle index 3 gives vertex 0 and -1 gives vertex 2. It
    // needs a polygon, as a circle has no vertices and k would be zero.
    return Vertici.at(((i % k) + k) % k);
}

QPointF Unita::MetaLato(int i) const { return (Vertice(i) + Vertice(i + 1)) / 2; }

QPointF Unita::Punto(double angolo, double distanza) const { return Centro + distanza * Direzione(angolo); }

// Gives signed distances from Centro, not canvas coordinates, and they need not be symmetric: an
// upright triangle measured at 90 degrees runs from about -139 at the base to 277 at the apex.
void Unita::Estensione(double angolo, double &minimo, double &massimo) const
{
    const QPointF d = Direzione(angolo);
    if (Cerchio()) {
        minimo = -Raggio;
        massimo = Raggio;
        return;
    }
    minimo = 1e9;
    massimo = -1e9;
    for (const QPointF &v : Vertici) {
        const QPointF r = v - Centro;
        const double t = r.x() * d.x() + r.y() * d.y();
        minimo = std::min(minimo, t);
        massimo = std::max(massimo, t);
    }
}

QString Unita::Nome() const
{
    switch (Genere) {
    case Tipo::Cerchio:
        return QStringLiteral("cerchio");
    case Tipo::Quadrato:
        return QStringLiteral("quadrato");
    case Tipo::Rettangolo32:
        return QStringLiteral("rettangolo 3:2");
    case Tipo::Rettangolo21:
        return QStringLiteral("rettangolo 2:1");
    case Tipo::Triangolo:
        return QStringLiteral("triangolo");
    case Tipo::Esagono:
        return QStringLiteral("esagono");
    case Tipo::Ottagono:
        return QStringLiteral("ottagono");
    case Tipo::Pentagono:
        return QStringLiteral("pentagono");
    }
    return QString();
}
