#pragma once

#include <QImage>

// A contact sheet of every picture, decoded from the very JPEG bytes that the
// content files hold, each with its file name and what it should show: for
// looking at the pictures as a child would, never committed.
class FoglioProvini
{
public:
    static QImage Componi();

    // The ratio of the largest part to the smallest, from the geometry.
    static double Rapporto(const QVector<double> &aree);
};
