#pragma once

#include "exercises/form3/DomandaForm3.h"
#include "frame/FormEsercizio.h"

class CasellaRisposta;
class CaselleFrazione;
class EtichettaNome;
class Linea;

// "dalle parole alla frazione": the name of a fraction in Label3, the child
// writes its numerator in Text1 and then its denominator in Text2, over and
// under the bar Line1, confirming each with Enter.
class Form3 : public FormEsercizio
{
    Q_OBJECT
public:
    explicit Form3(Ambiente &ambiente, QWidget *parent = nullptr);

    const DomandaForm3 &Domanda() const { return m_domanda; }

    EtichettaNome *Label3 = nullptr;  // the fraction's name
    CasellaRisposta *Text1 = nullptr; // the numerator
    CasellaRisposta *Text2 = nullptr; // the denominator
    Linea *Line1 = nullptr;           // the fraction bar

protected:
    void NuovaDomanda() override;
    QString DomandaParlata() const override;
    QString Presentazione() const override;

private:
    DomandaForm3 m_domanda;
    CaselleFrazione *m_caselle = nullptr;
};
