#pragma once

#include "exercises/form1/DomandaForm1.h"
#include "frame/FormEsercizio.h"

class Pulsante;
class QLabel;
class RiquadroImmagine;

// "scopri se l'unità è divisa in parti uguali": a picture of a unit cut into
// parts, the question beside it, and the two buttons "sì" and "no".
class Form1 : public FormEsercizio
{
    Q_OBJECT
public:
    explicit Form1(Ambiente &ambiente, QWidget *parent = nullptr);

    const DomandaForm1 &Domanda() const { return m_domanda; }

    QLabel *Label3 = nullptr;           // the question
    RiquadroImmagine *Image1 = nullptr; // the picture of the unit
    Pulsante *Command1 = nullptr;       // "sì"
    Pulsante *Command2 = nullptr;       // "no"

protected:
    void NuovaDomanda() override;
    // The picture cannot be told without telling the answer: the words say
    // only what to do with it.
    QString DomandaParlata() const override;
    QString Presentazione() const override;

private:
    void Rispondi(bool si);

    DomandaForm1 m_domanda;
};
