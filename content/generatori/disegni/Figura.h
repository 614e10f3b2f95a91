#pragma once

#include "Suddivisione.h"
#include "Unita.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

// One picture: a unit, the cells that cut it and the fill of every part.
class Figura
{
public:
    Figura() = default;
    Figura(const Unita &unita, const Suddivisione &taglio, const QString &descrizione);

    Unita Forma;
    Suddivisione Taglio;
    QVector<QColor> Colori; // one per cell
    QString Descrizione;    // what the picture is, for the contact sheet and the measures

    // Drawings of fractions only: the label and the fraction of their record.
    QString Etichetta;
    int Numeratore = 0;
    int Denominatore = 0;

    // The picture drawn on a white square of the given side.
    QImage Disegna(int lato) const;

    // The area of every part, in pixels of a plain (unlined, unsmoothed)
    // drawing of the given side: a check on the geometry, not on the file.
    QVector<double> Aree(int lato) const;

    static const QColor Linea;
    static constexpr double Spessore = 4.0;
};
