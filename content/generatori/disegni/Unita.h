#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

// The whole that a picture cuts into parts: a circle or a polygon placed in
// the middle of the square canvas. Lengths are in canvas pixels of the
// full-size picture; angles are in degrees, counter-clockwise as seen on
// screen, 0 pointing right and 90 pointing up.
class Unita
{
public:
    enum class Tipo { Cerchio, Quadrato, Rettangolo32, Rettangolo21, Triangolo, Esagono, Ottagono, Pentagono };

    static constexpr double Lato = 540.0; // side of the square canvas

    // larghezza and altezza, before the turn, replace the usual size of a
    // square or rectangle.
    static Unita Crea(Tipo tipo, double rotazione = 0.0, double larghezza = 0.0, double altezza = 0.0);

    // The usual size of a square or rectangle before the turn.
    static QSizeF Misura(Tipo tipo);

    Tipo Genere = Tipo::Cerchio;
    double Rotazione = 0.0; // turn of the unit's own axes
    QPointF Centro;         // centre of symmetry
    double Raggio = 0.0;    // circle only
    QPolygonF Vertici;      // polygons only, counter-clockwise on screen

    QPainterPath Contorno() const;
    bool Cerchio() const { return Genere == Tipo::Cerchio; }
    QPointF Vertice(int i) const;
    QPointF MetaLato(int i) const;                       // middle of the side from vertex i to vertex i+1
    QPointF Punto(double angolo, double distanza) const; // from the centre
    QString Nome() const;

    // Smallest and largest projection of the unit on the direction of angolo,
    // measured from the centre.
    void Estensione(double angolo, double &minimo, double &massimo) const;
};

// The unit vector of an angle, with the screen's y axis pointing down.
QPointF Direzione(double angolo);
