#pragma once

#include <QColor>
#include <QString>

class FonteCasuale;

// A question of "scopri se l'unità è divisa in parti uguali": one picture of
// the content folder "sino", from the set of units cut into equal parts
// («s1.jpg» to «s35.jpg») or from the set of units cut into unequal parts
// («n1.jpg» to «n35.jpg»). The file name alone tells the right answer.
class DomandaForm1
{
public:
    static constexpr int FigurePerGruppo = 35;

    // Draws, in this order, the background colour, the set (1: equal parts,
    // 0: unequal parts) and the picture's number within the set.
    void NuovaDomanda(FonteCasuale &caso);

    // The picture's path relative to the content folder: «sino/s7.jpg».
    QString NomeFile() const;
    // The picture's path within the content folder "cartella".
    QString Percorso(const QString &cartella) const;

    // True when the answer ("sì" = true, "no" = false) is the right one.
    bool Verifica(bool rispostaSi) const { return rispostaSi == PartiUguali; }

    QColor Sfondo;
    bool PartiUguali = false;

private:
    int m_numero = 1;
};
