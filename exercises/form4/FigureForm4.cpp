/*
 * Lays out the cells of all the figures in one constant table, indexed by cell number. The lookups
 * by index check their range first and answer 0 or an empty rectangle outside it, while Celle
 * gathers a figure's cells by scanning the table for its denominator.
 */
#include "exercises/form4/FigureForm4.h"

namespace {
// One row of the table: left, top and side are twips inside the figure's frame, not the window.
struct Cella
{
    int denominatore;
    int sinistra;
    int alto;
    int lato;
};

// The step of 840 plus the shared border of 15: a cell at 480 ends at 1335, 15 past the left of
// its neighbour at 1320.
constexpr int P = 855;  // the small cells
constexpr int G = 1335; // the two cells of the halves

// Index by index: the figure it belongs to and its place in that frame.
constexpr Cella kCelle[FigureForm4::NumeroCelle] = {
    {3, 480, 1080, P},  {3, 1320, 1080, P}, {3, 2160, 1080, P},                     // 0-2 terzi
    {2, 2040, 960, G},  {2, 720, 960, G},                                           // 3-4 mezzi
    {4, 840, 720, P},   {4, 1680, 720, P},  {4, 840, 1560, P},  {4, 1680, 1560, P}, // 5-8 quarti
    {5, 1080, 1560, P}, {5, 1440, 720, P},  {5, 2280, 720, P},  {5, 600, 720, P},   // 9-12 quinti
    {5, 1920, 1560, P},                                                             // 13
    {6, 1440, 1560, P}, {6, 600, 720, P},   {6, 2280, 720, P},  {6, 1440, 720, P},  // 14-17 sesti
    {6, 600, 1560, P},  {6, 2280, 1560, P},                                         // 18-19
    {7, 2280, 1200, P}, {7, 600, 1200, P},  {7, 1440, 360, P},  {7, 2280, 360, P},  // 20-23 settimi
    {7, 600, 360, P},   {7, 1440, 1200, P}, {7, 1440, 2040, P},                     // 24-26
    {8, 1080, 2040, P}, {8, 1440, 1200, P}, {8, 600, 360, P},   {8, 2280, 360, P},  // 27-30 ottavi
    {8, 1440, 360, P},  {8, 600, 1200, P},  {8, 2280, 1200, P}, {8, 1920, 2040, P}, // 31-34
    {9, 1440, 2040, P}, {9, 2280, 1200, P}, {9, 600, 1200, P},  {9, 1440, 360, P},  // 35-38 noni
    {9, 2280, 360, P},  {9, 600, 360, P},   {9, 1440, 1200, P}, {9, 600, 2040, P},  // 39-42
    {9, 2280, 2040, P},                                                             // 43
};

bool Valido(int indice) { return indice >= 0 && indice < FigureForm4::NumeroCelle; }
}

int FigureForm4::DenominatoreDi(int indice) { return Valido(indice) ? kCelle[indice].denominatore : 0; }

QRect FigureForm4::PostoInTwips(int indice)
{
    if (!Valido(indice))
        return QRect();
    const Cella &c = kCelle[indice];
    return QRect(c.sinistra, c.alto, c.lato, c.lato);
}

// Index order is not reading order: for 2 the result is 3, 4, though cell 4 stands to the left of
// cell 3. A denominator without a figure gives an empty vector.
std::vector<int> FigureForm4::Celle(int d)
{
    std::vector<int> celle;
    for (int i = 0; i < NumeroCelle; ++i)
        if (kCelle[i].denominatore == d)
            celle.push_back(i);
    return celle;
}

QString FigureForm4::NomeCornice(int d)
{
    static const char *const nomi[] = {"mezzi", "terzi", "quarti", "quinti", "sesti", "settimi", "ottavi", "noni"};
    // The check comes before d is used as an offset into the names: 5 reads entry 3, "quinti".
    if (d < PrimoDenominatore || d > UltimoDenominatore)
        return QString();
    return QString::fromLatin1(nomi[d - PrimoDenominatore]);
}
