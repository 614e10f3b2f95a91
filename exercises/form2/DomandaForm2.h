#pragma once

#include "core/RispostaFrazione.h"
#include "exercises/form2/ListaFigure.h"

#include <QColor>
#include <QString>
#include <cstdint>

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

    // Empties the answer and asks its numerator, then draws, in this order,
    // the background colour and the drawing (1 to 80).
    void NuovaDomanda(FonteCasuale &caso);

    // The drawing's path relative to the content folder: «parti/7.jpg».
    QString NomeFile() const;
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
    RispostaFrazione m_risposta;
};
