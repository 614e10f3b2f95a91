#include "Catalogo.h"

#include "Taglio.h"

#include <QHash>
#include <functional>

namespace {

using T = Unita::Tipo;

// A small generator of our own, so that the choices come out the same with
// every compiler and standard library.
class Sorteggio
{
public:
    explicit Sorteggio(quint32 seme)
        : Stato(seme * 2654435761u + 12345u)
    {
    }
    int Estrai(int quanti)
    {
        Stato = Stato * 1664525u + 1013904223u;
        return int((Stato >> 8) % quint32(quanti));
    }

private:
    quint32 Stato;
};

QVector<double> Pari(int k) { return QVector<double>(k, 1.0); }

QVector<int> Tutti(int k)
{
    QVector<int> v;
    for (int i = 0; i < k; ++i)
        v << i;
    return v;
}

// From a point (the centre, moved by spostamento) to some vertices.
Suddivisione AiVertici(const Unita &u, const QVector<int> &indici, QPointF spostamento = QPointF())
{
    QVector<QPointF> punti;
    for (int i : indici)
        punti << u.Vertice(i);
    const QPointF p = u.Centro + spostamento;
    return Taglio::Settori(p, Taglio::AngoliVerso(p, punti));
}

// From a point to the middles of some sides.
Suddivisione AlleMeta(const Unita &u, const QVector<int> &indici, QPointF spostamento = QPointF())
{
    QVector<QPointF> punti;
    for (int i : indici)
        punti << u.MetaLato(i);
    const QPointF p = u.Centro + spostamento;
    return Taglio::Settori(p, Taglio::AngoliVerso(p, punti));
}

// From a point to every vertex and every middle of a side.
Suddivisione AVerticiEMeta(const Unita &u, QPointF spostamento = QPointF())
{
    QVector<QPointF> punti;
    for (int i = 0; i < u.Vertici.size(); ++i)
        punti << u.Vertice(i) << u.MetaLato(i);
    const QPointF p = u.Centro + spostamento;
    return Taglio::Settori(p, Taglio::AngoliVerso(p, punti));
}

// The line from the apex through the centre to the middle of the base.
Suddivisione Altezza(const Unita &u)
{
    return Taglio::Settori(u.Centro, Taglio::AngoliVerso(u.Centro, {u.Vertice(0), u.MetaLato(1)}));
}

Suddivisione Spicchi(const Unita &u, const QVector<double> &pesi, double primo, QPointF spostamento = QPointF())
{
    return Taglio::Settori(u.Centro + spostamento, Taglio::AngoliPesati(pesi, primo));
}

// A side of k equal stretches of whole pixels, close to the usual one and
// even, so that every dividing line falls on the same place within its pixels
// and the parts come out equal pixel for pixel as well.
double Divisibile(double usuale, int k)
{
    int passo = int(std::lround(usuale / k));
    if (k % 2 == 1 && passo % 2 == 1)
        --passo;
    return double(passo * k);
}

// A square or rectangle sized for kx equal columns and ky equal rows as seen
// on screen (a turn of 90 degrees swaps its sides).
Unita Allineata(T tipo, double rotazione, int kx, int ky)
{
    const QSizeF m = Unita::Misura(tipo);
    const bool girata = qFuzzyCompare(rotazione, 90.0);
    const double schermoL = Divisibile(girata ? m.height() : m.width(), kx);
    const double schermoA = Divisibile(girata ? m.width() : m.height(), ky);
    return girata ? Unita::Crea(tipo, rotazione, schermoA, schermoL) : Unita::Crea(tipo, rotazione, schermoL, schermoA);
}

bool TuttiUguali(const QVector<double> &pesi)
{
    return std::all_of(pesi.begin(), pesi.end(), [&](double p) { return p == pesi.first(); });
}

Figura F(const Unita &u, const Suddivisione &s, const QString &taglio);

// A grid along the unit's own axes; equal rows and columns get a unit sized
// to fit them.
Figura GrigliaDi(T tipo, double rotazione, const QVector<double> &righe, const QVector<double> &colonne,
                 const QString &descrizione = QString())
{
    const bool girata = qFuzzyCompare(rotazione, 90.0);
    const int kx = TuttiUguali(colonne) ? int(girata ? righe.size() : colonne.size()) : 1;
    const int ky = TuttiUguali(righe) ? int(girata ? colonne.size() : righe.size()) : 1;
    const Unita u = (TuttiUguali(righe) && TuttiUguali(colonne)) ? Allineata(tipo, rotazione, kx, ky)
                                                                 : Unita::Crea(tipo, rotazione);
    return F(u, Taglio::Griglia(u, righe, colonne, rotazione),
             descrizione.isEmpty() ? QStringLiteral("griglia %1×%2").arg(righe.size()).arg(colonne.size())
                                   : descrizione);
}

// Strips with upright dividing lines (angolo 0) or level ones (angolo 90).
Figura StrisceDi(T tipo, double rotazione, const QVector<double> &pesi, double angolo)
{
    const int k = int(pesi.size());
    const bool verticali = qFuzzyIsNull(angolo);
    const Unita u = TuttiUguali(pesi) ? Allineata(tipo, rotazione, verticali ? k : 1, verticali ? 1 : k)
                                      : Unita::Crea(tipo, rotazione);
    return F(u, Taglio::Strisce(u, pesi, angolo), QStringLiteral("%1 strisce").arg(k));
}

Figura F(const Unita &u, const Suddivisione &s, const QString &taglio)
{
    return Figura(u, s, u.Nome() + QStringLiteral(", ") + taglio);
}

// Soft colours for the pictures of equal and unequal parts.
const QColor Tenui[] = {
    QColor(255, 226, 140), QColor(170, 208, 250), QColor(186, 228, 170), QColor(250, 194, 202),
    QColor(214, 198, 240), QColor(255, 208, 160), QColor(172, 228, 222), QColor(236, 226, 178),
};
constexpr int NumeroTenui = int(sizeof(Tenui) / sizeof(Tenui[0]));

// The two sets share one rule: picture k of either set gets style k mod 4,
// so that the colours never tell the answer.
void ColoraTenue(Figura &f, int k)
{
    const int stile = k % 4;
    for (int i = 0; i < f.Colori.size(); ++i) {
        switch (stile) {
        case 0:
            f.Colori[i] = Qt::white;
            break;
        case 1:
            f.Colori[i] = Tenui[k % NumeroTenui];
            break;
        case 2:
            f.Colori[i] = Tenui[(k + 3 * f.Taglio.Parita.at(i)) % NumeroTenui];
            break;
        default:
            f.Colori[i] = Tenui[(k + i) % NumeroTenui];
            break;
        }
    }
}

QVector<Figura> Numerate(QVector<Figura> figure)
{
    for (int k = 0; k < figure.size(); ++k)
        ColoraTenue(figure[k], k + 1);
    return figure;
}

} // namespace

// An octagon stands on a flat side, and its equal cuts run through the
// middles of opposite sides: cuts through opposite corners stand askew to the
// sides and, though the parts are congruent, they look lopsided.
QVector<Figura> Catalogo::Uguali()
{
    const Unita cerchio = Unita::Crea(T::Cerchio);
    const Unita quadrato = Unita::Crea(T::Quadrato);
    const Unita rombo = Unita::Crea(T::Quadrato, 45);
    const Unita r21 = Unita::Crea(T::Rettangolo21);
    const Unita triangolo = Unita::Crea(T::Triangolo);
    const Unita triangoloGiu = Unita::Crea(T::Triangolo, 180);
    const Unita esagono = Unita::Crea(T::Esagono);
    const Unita ottagono = Unita::Crea(T::Ottagono);
    const Unita pentagono = Unita::Crea(T::Pentagono);

    return Numerate({
        /* 1 */ F(cerchio, Spicchi(cerchio, Pari(2), 90), "2 metà"),
        /* 2 */ StrisceDi(T::Quadrato, 0, Pari(3), 0),
        /* 3 */ GrigliaDi(T::Rettangolo32, 0, Pari(2), Pari(3)),
        /* 4 */ F(triangolo, AiVertici(triangolo, Tutti(3)), "dal centro ai vertici"),
        /* 5 */ F(esagono, AiVertici(esagono, Tutti(6)), "dal centro ai vertici"),
        /* 6 */ F(cerchio, Spicchi(cerchio, Pari(4), 45), "4 settori"),
        /* 7 */ F(quadrato, AiVertici(quadrato, Tutti(4)), "le due diagonali"),
        /* 8 */ StrisceDi(T::Rettangolo21, 0, Pari(4), 0),
        /* 9 */ F(triangolo, Taglio::TriangoloInterno(triangolo, 0.5), "triangolo dei punti medi"),
        /* 10 */ F(esagono, AiVertici(esagono, {0, 2, 4}), "3 rombi"),
        /* 11 */ F(cerchio, Spicchi(cerchio, Pari(8), 90), "8 settori"),
        /* 12 */ GrigliaDi(T::Quadrato, 0, Pari(2), Pari(2)),
        /* 13 */ StrisceDi(T::Rettangolo32, 90, Pari(5), 90),
        /* 14 */ F(triangolo, AVerticiEMeta(triangolo), "le tre mediane"),
        /* 15 */ F(ottagono, AiVertici(ottagono, Tutti(8)), "dal centro ai vertici"),
        /* 16 */ F(cerchio, Spicchi(cerchio, Pari(3), 90), "3 settori"),
        /* 17 */ F(quadrato, AiVertici(quadrato, {1, 3}), "una diagonale"),
        /* 18 */ F(r21, AiVertici(r21, {0, 2}), "una diagonale"),
        /* 19 */ F(pentagono, AiVertici(pentagono, Tutti(5)), "dal centro ai vertici"),
        /* 20 */ F(esagono, AiVertici(esagono, {0, 3}), "2 metà per i vertici"),
        /* 21 */ F(cerchio, Spicchi(cerchio, Pari(5), 90), "5 settori"),
        /* 22 */ F(quadrato, AVerticiEMeta(quadrato), "diagonali e mediane"),
        /* 23 */ GrigliaDi(T::Rettangolo32, 0, Pari(2), Pari(4)),
        /* 24 */ F(triangolo, Altezza(triangolo), "altezza"),
        /* 25 */ F(ottagono, AlleMeta(ottagono, {1, 3, 5, 7}), "4 parti dal centro ai punti medi"),
        /* 26 */ F(cerchio, Spicchi(cerchio, Pari(6), 0), "6 settori"),
        /* 27 */ F(rombo, AlleMeta(rombo, Tutti(4)), "4 rombi"),
        /* 28 */ GrigliaDi(T::Rettangolo21, 0, Pari(2), Pari(3)),
        /* 29 */ F(esagono, AlleMeta(esagono, {1, 4}), "2 metà per i lati"),
        /* 30 */ F(cerchio, Spicchi(cerchio, Pari(7), 90), "7 settori"),
        /* 31 */ StrisceDi(T::Quadrato, 0, Pari(7), 90),
        /* 32 */ F(triangoloGiu, AlleMeta(triangoloGiu, Tutti(3)), "dal centro ai punti medi"),
        /* 33 */ StrisceDi(T::Rettangolo32, 0, Pari(2), 0),
        /* 34 */ F(pentagono, AlleMeta(pentagono, Tutti(5)), "dal centro ai punti medi"),
        /* 35 */ F(esagono, AlleMeta(esagono, Tutti(6)), "dal centro ai punti medi"),
    });
}

QVector<Figura> Catalogo::Diverse()
{
    const Unita cerchio = Unita::Crea(T::Cerchio);
    const Unita quadrato = Unita::Crea(T::Quadrato);
    const Unita rombo = Unita::Crea(T::Quadrato, 45);
    const Unita r21 = Unita::Crea(T::Rettangolo21);
    const Unita triangolo = Unita::Crea(T::Triangolo);
    const Unita triangoloGiu = Unita::Crea(T::Triangolo, 180);
    const Unita esagono = Unita::Crea(T::Esagono);
    const Unita ottagono = Unita::Crea(T::Ottagono);
    const Unita pentagono = Unita::Crea(T::Pentagono);
    const double R = cerchio.Raggio;

    // a line from the top-left corner to a point of the bottom side
    const QPointF q21 = r21.Vertice(3) + (r21.Vertice(0) - r21.Vertice(3)) / 3.0;
    // a line from the apex to a point of the base
    const QPointF qBase = triangolo.Vertice(1) + (triangolo.Vertice(2) - triangolo.Vertice(1)) / 3.0;
    // a line cutting off one corner of the hexagon
    const Suddivisione esagonoAngolo = Taglio::Poligoni(
        {QPolygonF({esagono.Vertice(0), esagono.Vertice(1), esagono.Vertice(2)}),
         QPolygonF(
             {esagono.Vertice(2), esagono.Vertice(3), esagono.Vertice(4), esagono.Vertice(5), esagono.Vertice(0)})});

    // In every picture one part is at least 1.4 times another, which a careful
    // child can see in the 267-pixel box. About a third are near misses, close
    // to 1.5 (n1, n2, n3, n4, n7, n10, n11, n15, n19, n23, n30, n33); the rest
    // are plainly unequal, 1.75 or more. Nothing lies between, so that a
    // picture is either worth a careful look or obvious.
    return Numerate({
        /* 1 */ F(cerchio, Spicchi(cerchio, Pari(2), 90, QPointF(0.16 * R, 0)), "2 parti, linea spostata"),
        /* 2 */ StrisceDi(T::Quadrato, 0, {1, 1.5, 1}, 0),
        /* 3 */ GrigliaDi(T::Rettangolo32, 0, Pari(2), {1, 1, 1.5}),
        /* 4 */ F(triangolo, AiVertici(triangolo, Tutti(3), QPointF(30, 21)), "da un punto ai vertici"),
        /* 5 */ F(esagono, AiVertici(esagono, Tutti(6), QPointF(70, -30)), "da un punto ai vertici"),
        /* 6 */ F(cerchio, Spicchi(cerchio, {1, 2, 1, 2}, 45), "4 settori"),
        /* 7 */ F(quadrato, AiVertici(quadrato, Tutti(4), QPointF(45, 0)), "diagonali spostate"),
        /* 8 */ StrisceDi(T::Rettangolo21, 0, {1, 2, 1, 3}, 0),
        /* 9 */ F(triangolo, Taglio::TriangoloInterno(triangolo, 0.28), "triangolo interno"),
        /* 10 */ F(esagono, AiVertici(esagono, {0, 2, 4}, QPointF(68, 0)), "3 parti dal centro"),
        /* 11 */ F(cerchio, Spicchi(cerchio, {1, 1.5, 1, 1.5, 1, 1.5, 1, 1.5}, 90), "8 settori"),
        /* 12 */ GrigliaDi(T::Quadrato, 0, {1, 2}, {1, 2}),
        /* 13 */ StrisceDi(T::Rettangolo32, 90, {1, 1, 2, 1, 1}, 90),
        /* 14 */ F(triangolo, AVerticiEMeta(triangolo, QPointF(-60, -30)), "da un punto ai vertici e ai punti medi"),
        /* 15 */ F(ottagono, AiVertici(ottagono, Tutti(8), QPointF(0, 45)), "da un punto ai vertici"),
        /* 16 */ F(cerchio, Spicchi(cerchio, {3, 2, 1}, 90), "3 settori"),
        /* 17 */ F(quadrato, AiVertici(quadrato, {0, 1, 3}), "una diagonale e mezza"),
        /* 18 */
        F(r21,
          Taglio::Poligoni({QPolygonF({r21.Vertice(2), r21.Vertice(3), q21}),
                            QPolygonF({r21.Vertice(2), q21, r21.Vertice(0), r21.Vertice(1)})}),
          "un taglio obliquo"),
        /* 19 */ F(pentagono, AiVertici(pentagono, Tutti(5), QPointF(40, 18)), "da un punto ai vertici"),
        /* 20 */ F(esagono, esagonoAngolo, "un angolo tagliato"),
        /* 21 */ F(cerchio, Spicchi(cerchio, {1, 1.5, 2, 1.2, 2.5}, 90), "5 settori"),
        /* 22 */ F(quadrato, AVerticiEMeta(quadrato, QPointF(-70, 50)), "diagonali e mediane da un punto"),
        /* 23 */ GrigliaDi(T::Rettangolo32, 0, Pari(2), {1, 1, 1, 1.5}),
        /* 24 */
        F(triangolo,
          Taglio::Poligoni({QPolygonF({triangolo.Vertice(0), triangolo.Vertice(1), qBase}),
                            QPolygonF({triangolo.Vertice(0), qBase, triangolo.Vertice(2)})}),
          "dal vertice alla base"),
        /* 25 */ F(ottagono, Taglio::Griglia(ottagono, {1, 1.4}, {1, 1.4}, 0), "4 parti, linee spostate"),
        /* 26 */ F(cerchio, Taglio::Anelli(cerchio.Centro, {R / 2}), "un cerchio dentro"),
        /* 27 */ F(rombo, Taglio::Griglia(rombo, Pari(2), {1, 2}, 45), "4 parti"),
        /* 28 */ GrigliaDi(T::Rettangolo21, 0, {1, 2}, Pari(3)),
        /* 29 */ F(esagono, Taglio::Strisce(esagono, {1, 1.6}, 0), "2 parti, linea spostata"),
        /* 30 */ F(cerchio, Taglio::Strisce(cerchio, Pari(4), 0), "4 strisce larghe uguali"),
        /* 31 */ StrisceDi(T::Quadrato, 0, {1, 1.5, 1, 2, 1, 1.5, 1}, 90),
        /* 32 */ F(triangoloGiu, Taglio::Strisce(triangoloGiu, Pari(3), 90), "3 strisce alte uguali"),
        /* 33 */ StrisceDi(T::Rettangolo32, 0, {1, 1.5}, 0),
        /* 34 */ F(pentagono, AlleMeta(pentagono, Tutti(5), QPointF(-60, 40)), "da un punto ai punti medi"),
        /* 35 */ F(esagono, Taglio::Strisce(esagono, Pari(4), 0), "4 strisce larghe uguali"),
    });
}

namespace {

// One drawing of a fraction before its place in the list is decided.
struct Voce
{
    Figura Disegno;
    int Colorate;
};

const QColor Forti[] = {
    QColor(226, 52, 46), QColor(36, 112, 222), QColor(32, 158, 72), QColor(240, 132, 16), QColor(142, 72, 192),
};
constexpr int NumeroForti = int(sizeof(Forti) / sizeof(Forti[0]));

} // namespace

QVector<Figura> Catalogo::Disegni()
{
    const Unita cerchio = Unita::Crea(T::Cerchio);
    const Unita quadrato = Unita::Crea(T::Quadrato);
    const Unita rombo = Unita::Crea(T::Quadrato, 45);
    const Unita triangolo = Unita::Crea(T::Triangolo);
    const Unita triangoloGiu = Unita::Crea(T::Triangolo, 180);
    const Unita esagono = Unita::Crea(T::Esagono);
    const Unita esagonoPunta = Unita::Crea(T::Esagono, 90);
    const Unita ottagono = Unita::Crea(T::Ottagono);
    const Unita pentagono = Unita::Crea(T::Pentagono);

    auto C = [&](int k, double primo) {
        return F(cerchio, Spicchi(cerchio, Pari(k), primo), QString::number(k) + " settori");
    };

    const QVector<Voce> voci = {
        // halves
        {F(cerchio, Spicchi(cerchio, Pari(2), 0), "2 metà"), 1},
        {F(quadrato, AiVertici(quadrato, {0, 2}), "una diagonale"), 1},
        {StrisceDi(T::Rettangolo21, 0, Pari(2), 0), 1},
        {F(triangolo, Altezza(triangolo), "altezza"), 1},
        {F(esagono, AlleMeta(esagono, {1, 4}), "2 metà"), 2},
        {F(ottagono, AlleMeta(ottagono, {1, 5}), "2 metà"), 1},
        // thirds
        {C(3, 90), 1},
        {C(3, 30), 2},
        {StrisceDi(T::Quadrato, 0, Pari(3), 90), 2},
        {StrisceDi(T::Rettangolo32, 0, Pari(3), 0), 1},
        {F(triangolo, AiVertici(triangolo, Tutti(3)), "dal centro ai vertici"), 2},
        {F(triangoloGiu, AlleMeta(triangoloGiu, Tutti(3)), "dal centro ai punti medi"), 1},
        {F(esagono, AiVertici(esagono, {1, 3, 5}), "3 rombi"), 2},
        {F(esagonoPunta, AlleMeta(esagonoPunta, {0, 2, 4}), "dal centro ai punti medi"), 1},
        // quarters
        {C(4, 90), 3},
        {C(4, 45), 1},
        {GrigliaDi(T::Quadrato, 0, Pari(2), Pari(2)), 3},
        {F(quadrato, AiVertici(quadrato, Tutti(4)), "le due diagonali"), 2},
        {StrisceDi(T::Quadrato, 0, Pari(4), 0), 3},
        {GrigliaDi(T::Rettangolo21, 0, Pari(2), Pari(2)), 1},
        {StrisceDi(T::Rettangolo32, 0, Pari(4), 90), 2},
        {F(triangolo, Taglio::TriangoloInterno(triangolo, 0.5), "triangolo dei punti medi"), 3},
        {F(ottagono, AlleMeta(ottagono, {1, 3, 5, 7}), "4 parti dal centro ai punti medi"), 1},
        {F(rombo, AlleMeta(rombo, Tutti(4)), "4 rombi"), 4},
        // fifths
        {C(5, 90), 2},
        {C(5, 0), 4},
        {F(pentagono, AiVertici(pentagono, Tutti(5)), "dal centro ai vertici"), 3},
        {F(pentagono, AlleMeta(pentagono, Tutti(5)), "dal centro ai punti medi"), 1},
        {StrisceDi(T::Quadrato, 0, Pari(5), 0), 2},
        {StrisceDi(T::Rettangolo21, 0, Pari(5), 0), 3},
        {StrisceDi(T::Rettangolo32, 90, Pari(5), 90), 4},
        // sixths
        {C(6, 90), 5},
        {F(esagono, AiVertici(esagono, Tutti(6)), "dal centro ai vertici"), 1},
        {F(esagono, AlleMeta(esagono, Tutti(6)), "dal centro ai punti medi"), 4},
        {F(triangolo, AVerticiEMeta(triangolo), "le tre mediane"), 5},
        {GrigliaDi(T::Rettangolo32, 0, Pari(2), Pari(3)), 2},
        {GrigliaDi(T::Quadrato, 0, Pari(3), Pari(2)), 3},
        {StrisceDi(T::Rettangolo21, 0, Pari(6), 0), 1},
        {C(6, 0), 3},
        {F(esagonoPunta, AiVertici(esagonoPunta, Tutti(6)), "dal centro ai vertici"), 2},
        // sevenths
        {C(7, 90), 3},
        {C(7, 0), 6},
        {StrisceDi(T::Rettangolo21, 0, Pari(7), 0), 2},
        {StrisceDi(T::Quadrato, 0, Pari(7), 90), 4},
        {StrisceDi(T::Rettangolo32, 0, Pari(7), 0), 5},
        // eighths
        {C(8, 90), 3},
        {F(ottagono, AiVertici(ottagono, Tutti(8)), "dal centro ai vertici"), 5},
        {F(quadrato, AVerticiEMeta(quadrato), "diagonali e mediane"), 7},
        {GrigliaDi(T::Rettangolo21, 0, Pari(2), Pari(4)), 3},
        {GrigliaDi(T::Quadrato, 0, Pari(2), Pari(4)), 1},
        {GrigliaDi(T::Rettangolo32, 0, Pari(2), Pari(4)), 6},
        {StrisceDi(T::Rettangolo21, 90, Pari(8), 90), 5},
        {C(8, 22.5), 8},
        {F(ottagono, AlleMeta(ottagono, Tutti(8)), "dal centro ai punti medi"), 2},
        // ninths
        {GrigliaDi(T::Quadrato, 0, Pari(3), Pari(3)), 4},
        {F(triangolo, Taglio::TriangoloReticolo(triangolo, 3), "9 triangoli"), 5},
        {C(9, 90), 2},
        {GrigliaDi(T::Rettangolo32, 0, Pari(3), Pari(3)), 7},
        {F(triangoloGiu, Taglio::TriangoloReticolo(triangoloGiu, 3), "9 triangoli"), 3},
        {StrisceDi(T::Rettangolo21, 0, Pari(9), 0), 1},
        // tenths
        {C(10, 90), 3},
        {F(pentagono, AVerticiEMeta(pentagono), "dal centro ai vertici e ai punti medi"), 7},
        {GrigliaDi(T::Rettangolo21, 0, Pari(2), Pari(5)), 9},
        {StrisceDi(T::Rettangolo21, 0, Pari(10), 0), 4},
        {GrigliaDi(T::Quadrato, 0, Pari(2), Pari(5)), 6},
        {C(10, 0), 5},
        {F(pentagono, AVerticiEMeta(pentagono), "dal centro ai vertici e ai punti medi"), 1},
        // elevenths
        {C(11, 90), 4},
        {StrisceDi(T::Rettangolo21, 0, Pari(11), 0), 6},
        {StrisceDi(T::Quadrato, 0, Pari(11), 0), 2},
        {C(11, 0), 9},
        // twelfths
        {C(12, 90), 5},
        {F(esagono, AVerticiEMeta(esagono), "dal centro ai vertici e ai punti medi"), 7},
        {GrigliaDi(T::Rettangolo32, 0, Pari(3), Pari(4)), 11},
        {GrigliaDi(T::Rettangolo21, 0, Pari(2), Pari(6)), 3},
        {GrigliaDi(T::Quadrato, 0, Pari(3), Pari(4)), 8},
        {C(12, 0), 1},
        {F(esagonoPunta, AVerticiEMeta(esagonoPunta), "dal centro ai vertici e ai punti medi"), 4},
        {GrigliaDi(T::Rettangolo32, 90, Pari(4), Pari(3)), 9},
        {GrigliaDi(T::Quadrato, 0, Pari(4), Pari(3)), 6},
    };

    // The drawing order mixes the denominators, always the same way.
    QVector<int> ordine = Tutti(int(voci.size()));
    Sorteggio mescola(2024);
    for (int i = int(ordine.size()) - 1; i > 0; --i)
        std::swap(ordine[i], ordine[mescola.Estrai(i + 1)]);

    // A few labels are the fraction's name in words, as the list allows.
    const QHash<QString, QString> nomi = {
        {"1/2", "un mezzo"},   {"2/3", "due terzi"},    {"3/4", "tre quarti"},
        {"2/5", "due quinti"}, {"5/6", "cinque sesti"},
    };
    QHash<QString, bool> usati;

    QVector<Figura> disegni;
    for (int posto = 0; posto < ordine.size(); ++posto) {
        const Voce &v = voci.at(ordine.at(posto));
        Figura f = v.Disegno;
        const int d = int(f.Taglio.Celle.size());
        f.Numeratore = v.Colorate;
        f.Denominatore = d;
        const QString frazione = QStringLiteral("%1/%2").arg(f.Numeratore).arg(d);
        if (nomi.contains(frazione) && !usati.value(frazione)) {
            usati[frazione] = true;
            f.Etichetta = QLatin1Char('"') + nomi.value(frazione) + QLatin1Char('"');
        } else {
            f.Etichetta = QString::number(posto + 1);
        }

        // Coloured parts: a run of neighbours in most drawings, parts here and
        // there in every third one, so that counting matters more than shape.
        const QColor forte = Forti[posto % NumeroForti];
        QVector<int> scelte = Tutti(d);
        if (posto % 3 == 2) {
            Sorteggio s(quint32(posto + 1));
            for (int i = 0; i < f.Numeratore; ++i)
                std::swap(scelte[i], scelte[i + s.Estrai(d - i)]);
        } else {
            const int inizio = Sorteggio(quint32(posto + 101)).Estrai(d - f.Numeratore + 1);
            for (int i = 0; i < d; ++i)
                scelte[i] = (inizio + i) % d;
        }
        for (int i = 0; i < f.Numeratore; ++i)
            f.Colori[scelte.at(i)] = forte;
        disegni << f;
    }
    return disegni;
}
