#pragma once

#include "core/FigureMostrabili.h"

#include <QColor>
#include <QString>

#include <functional>

class FonteCasuale;

// A question of "scopri se l'unità è divisa in parti uguali": one picture of
// the content folder "sino", from the set of units cut into equal parts
// («s1.jpg» to «s35.jpg») or from the set of units cut into unequal parts
// («n1.jpg» to «n35.jpg»). The file name alone tells the right answer, so
// it is never shown nor told to a screen reader.
class DomandaForm1
{
public:
    static constexpr int FigurePerGruppo = 35;

    // Tries to show the picture at this path, relative to the content
    // folder; true when it shows.
    using Mostra = std::function<bool(const QString &nomeFile)>;

    // Draws, in this order, the background colour, the set (1: equal parts,
    // 0: unequal parts) and the picture's number within the set; the set and
    // the number are drawn again while the picture drawn does not show.
    // False when no picture of the folder shows: the question is then the
    // one before.
    bool NuovaDomanda(FonteCasuale &caso, const Mostra &mostra);

    // The content folder of the pictures: «sino».
    static QString Cartella();
    // The picture's path relative to the content folder: «sino/s7.jpg».
    QString NomeFile() const { return NomeFile(PartiUguali, m_numero); }
    static QString NomeFile(bool partiUguali, int numero);
    // The picture's path within the content folder "cartella".
    QString Percorso(const QString &cartella) const;

    // True when the answer ("sì" = true, "no" = false) is the right one.
    bool Verifica(bool rispostaSi) const { return rispostaSi == PartiUguali; }

    QColor Sfondo;
    bool PartiUguali = false;

private:
    int m_numero = 1;
    // The 35 pictures of the unequal set, then the 35 of the equal set.
    FigureMostrabili m_figure{2 * FigurePerGruppo};
};
