#pragma once

#include "exercises/form2/DomandaForm2.h"
#include "frame/FormEsercizio.h"

class CasellaRisposta;
class CaselleFrazione;
class Linea;
class RiquadroImmagine;

// "osserva il disegno e scrivi la frazione": a drawing, and the fraction it
// shows typed as numerator (Text1) over denominator (Text2). The list of the
// drawings' fractions is read on every entry.
class Form2 : public FormEsercizio
{
    Q_OBJECT
public:
    explicit Form2(Ambiente &ambiente, QWidget *parent = nullptr);

    const DomandaForm2 &Domanda() const { return m_domanda; }

    RiquadroImmagine *Image1 = nullptr; // the drawing
    CasellaRisposta *Text1 = nullptr;   // the numerator
    Linea *Line1 = nullptr;             // the fraction bar
    CasellaRisposta *Text2 = nullptr;   // the denominator

protected:
    std::optional<QString> Preparazione() override;
    void NuovaDomanda() override;
    // The drawing cannot be told without telling the answer: the words say
    // only what to do with it.
    QString DomandaParlata() const override;
    QString Presentazione() const override;

private:
    DomandaForm2 m_domanda;
    CaselleFrazione *m_caselle = nullptr;
};
