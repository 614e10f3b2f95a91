#pragma once

#include <QPainterPath>
#include <QVector>

// The cells that cut a unit into parts. A cell may reach beyond the unit:
// a part is what of its cell lies inside the unit, and the cell's edges that
// cross the unit are the dividing lines.
struct Suddivisione
{
    QVector<QPainterPath> Celle;
    QVector<int> Parita; // 0, 1 or 2 per cell: neighbours never share one, so they can take alternating colours

    void Aggiungi(const QPainterPath &cella, int parita)
    {
        Celle << cella;
        Parita << parita;
    }
    void Aggiungi(const QPolygonF &cella, int parita)
    {
        QPainterPath p;
        p.addPolygon(cella);
        p.closeSubpath();
        Aggiungi(p, parita);
    }
};
