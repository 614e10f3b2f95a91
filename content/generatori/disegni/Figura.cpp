/*
 * Paints one picture and measures its parts from the same geometry. The constructor starts every
 * cell white, and Disegna then fills the cells with whatever Colori holds at the time of the call.
 * Aree repeats the scaling and the clipping for one cell at a time and ignores the colours.
 */
#include "Figura.h"

#include <QPainter>

const QColor Figura::Linea = QColor(28, 28, 32);

Figura::Figura(const Unita &unita, const Suddivisione &taglio, const QString &descrizione)
    : Forma(unita)
    , Taglio(taglio)
    , Colori(taglio.Celle.size(), Qt::white)
    , Descrizione(descrizione)
{
}

QImage Figura::Disegna(int lato) const
{
    QImage img(lato, lato, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / Unita::Lato, lato / Unita::Lato);
    const QPainterPath contorno = Forma.Contorno();

    // Fills and dividing lines are clipped to the unit; the outline drawn
    // last covers the clip's unsmoothed edge.
    p.setClipPath(contorno);
    p.setPen(Qt::NoPen);
    // Cells and colours are paired by index, so a caller that replaces Colori must keep one entry
    // per cell.
    for (int i = 0; i < Taglio.Celle.size(); ++i)
        p.fillPath(Taglio.Celle.at(i), Colori.at(i));
    QPen penna(Linea, Spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(penna);
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath &c : Taglio.Celle)
        p.drawPath(c);
    p.setClipping(false);
    p.drawPath(contorno);
    p.end();
    return img;
}

QVector<double> Figura::Aree(int lato) const
{
    QVector<double> aree;
    QImage img(lato, lato, QImage::Format_Grayscale8);
    for (const QPainterPath &c : Taglio.Celle) {
        img.fill(0);
        QPainter p(&img);
        p.scale(lato / Unita::Lato, lato / Unita::Lato);
        p.setClipPath(Forma.Contorno());
        p.fillPath(c, Qt::white);
        p.end();
        double conto = 0;
        for (int y = 0; y < lato; ++y) {
            const uchar *riga = img.constScanLine(y);
            // Smoothing is off here, so a pixel is either untouched or filled, and counting the
            // non-zero ones gives the area.
            for (int x = 0; x < lato; ++x)
                conto += riga[x] ? 1 : 0;
        }
        aree << conto;
    }
    return aree;
}
