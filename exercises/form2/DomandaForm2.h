#pragma once

#include "core/FigureMostrabili.h"
#include "core/RispostaFrazione.h"
#include "exercises/form2/ListaFigure.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>

class FonteCasuale;

// A question of "osserva il disegno e scrivi la frazione": one of the 80
// drawings of the content folder "parti", whose fraction the list gives.
// Only the list's numbers count: 1/2 is wrong for a drawing listed as 2/4.
class DomandaForm2
{
public:
    // Reads the list; false (with Lista().Errore()) when it cannot be used.
    bool PreparaLista(const QString &cartella) { return m_lista.Leggi(cartella); }
    const ListaFigure &Lista() const { return m_lista; }

    // Tries to show the drawing at this path, relative to the content
    // folder; true when it shows.
    using Mostra = std::function<bool(const QString &nomeFile)>;

    // Empties the answer and asks its numerator, then draws, in this order,
    // the background colour and the drawing (1 to 80); the drawing is drawn
    // again while the one drawn does not show.
    // False when no drawing of the folder shows: the question is then the
    // one before.
    bool NuovaDomanda(FonteCasuale &caso, const Mostra &mostra);

    // The content folder of the drawings: «parti».
    static QString Cartella();
    // The drawing's path relative to the content folder: «parti/7.jpg».
    QString NomeFile() const { return NomeFile(Figura); }
    static QString NomeFile(int figura);
    QString Percorso(const QString &cartella) const;

    std::int16_t Numeratore() const { return m_lista.Numeratore(Figura); }
    std::int16_t Denominatore() const { return m_lista.Denominatore(Figura); }
    // The fraction typed for the drawing, numerator first.
    RispostaFrazione &Risposta() { return m_risposta; }
    const RispostaFrazione &Risposta() const { return m_risposta; }

    QColor Sfondo;
    std::int16_t Figura = 1;

private:
    ListaFigure m_lista;
    // Drawing i + 1 is number i here.
    FigureMostrabili m_figure{ListaFigure::Figure};
    RispostaFrazione m_risposta;
};
