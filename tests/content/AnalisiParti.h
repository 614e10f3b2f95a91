#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

// Finds the parts of a picture the way a child sees them: the regions that
// the dark lines enclose inside the unit. Dark pixels are thresholded, the
// rest is split into 4-connected regions, the region that reaches the border
// is the outside, and specks too small to be a part are dropped. The lines
// themselves are then shared out among the regions they divide (each dark
// pixel goes to the nearest region, ties shared out evenly), so that a part's
// area counts half of the lines around it, as it would without lines.
class AnalisiParti
{
public:
    struct Parte
    {
        qint64 Area = 0; // pixels, lines shared out
        QColor Colore;   // mean colour of its own (not dark) pixels
    };

    // Luma below this is line: lines are near black (about 30), the darkest
    // fills are strong colours of luma 100 or more, and JPEG ringing moves
    // either by far less than the gap.
    static constexpr int SogliaScuro = 80;
    static constexpr int MinimoParte = 200; // pixels; smaller regions are specks

    explicit AnalisiParti(const QImage &immagine);

    QVector<Parte> Parti;
    bool FuoriTrovato = false; // some region reaches the border

    double Rapporto() const;               // largest part over smallest
    static bool Colorata(const QColor &c); // far from white
    QString Descrivi() const;              // areas and colours, for failure messages
};
