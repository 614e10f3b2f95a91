#pragma once

#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/DomandaForm4.h"
#include "frame/FormEsercizio.h"

#include <array>
#include <vector>

class CasellaRisposta;
class CaselleFrazione;
class Linea;
class Pulsante;
class QGroupBox;
class QLabel;

// "colora la parte frazionaria": the fraction's name in Label3 and, in its
// own frame, a figure of as many square cells as the denominator. The child
// colours cells by clicking them, confirms with Command1, then writes the
// numerator in Text1 and the denominator in Text2. From the keyboard the
// figure is one stop of Tab, before the boxes: the arrows go from cell to
// cell in reading order and the space bar colours the cell as a click does.
class Form4 : public FormEsercizio
{
    Q_OBJECT
public:
    explicit Form4(Ambiente &ambiente, QWidget *parent = nullptr);

    const DomandaForm4 &Domanda() const { return m_domanda; }
    // The frame that holds the figure of denominator d (2 to 9), else null.
    QGroupBox *Cornice(int d) const;

    QLabel *Label3 = nullptr;                                    // the fraction's name
    CasellaRisposta *Text1 = nullptr;                            // the numerator
    CasellaRisposta *Text2 = nullptr;                            // the denominator
    Linea *Line1 = nullptr;                                      // the fraction bar
    Pulsante *Command1 = nullptr;                                // "Conferma la parte colorata"
    std::array<CellaForm4 *, FigureForm4::NumeroCelle> Label4{}; // the cells of all eight figures

protected:
    void NuovaDomanda() override;
    QString DomandaParlata() const override;
    QString Presentazione() const override;

private:
    void ClicCella(int indice);
    // The arrows on a cell: the focus to another cell of its figure.
    void SpostaCella(int indice, CellaForm4::Verso verso);
    // The one cell of figure d that Tab reaches: "indice".
    void CellaDiTurno(int d, int indice);
    // The cells of figure d in reading order, row by row.
    const std::vector<int> &Ordine(int d) const;

    void Conferma();

    static constexpr std::size_t NumeroFigure = FigureForm4::UltimoDenominatore - FigureForm4::PrimoDenominatore + 1;
    std::array<QGroupBox *, NumeroFigure> m_cornici{};
    std::array<std::vector<int>, NumeroFigure> m_ordine;
    DomandaForm4 m_domanda;
    CaselleFrazione *m_caselle = nullptr;
};
