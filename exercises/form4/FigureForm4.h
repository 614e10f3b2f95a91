#pragma once

#include <QRect>
#include <QString>
#include <vector>

// The eight figures of "colora la parte frazionaria", one for each
// denominator from 2 to 9, made of 44 square cells numbered 0 to 43. Each
// cell belongs to one figure. Neighbouring cells stand 840 twips apart
// (1320 in the halves) and are 15 twips wider than that, so their borders
// fall on one line and a figure reads as one outlined shape cut into squares.
class FigureForm4
{
public:
    static constexpr int NumeroCelle = 44;
    static constexpr int PrimoDenominatore = 2;
    static constexpr int UltimoDenominatore = 9;

    // The denominator whose figure holds cell "indice"; 0 for no such cell.
    static int DenominatoreDi(int indice);
    // Where cell "indice" lies inside its figure's frame, in twips (left,
    // top, width, height); an empty rectangle for no such cell.
    static QRect PostoInTwips(int indice);
    // The cells of the figure of denominator d, in index order.
    static std::vector<int> Celle(int d);
    // The frame's name: "mezzi", "terzi", ... "noni"; empty outside 2 to 9.
    static QString NomeCornice(int d);
    // The one place of all eight frames in the window, in twips.
    static QRect PostoCornice() { return QRect(360, 1440, 3855, 3255); }
};
