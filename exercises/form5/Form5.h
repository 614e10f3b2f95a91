#pragma once

#include "exercises/form5/DomandaForm5.h"
#include "frame/FormEsercizio.h"

class CasellaRisposta;
class QLabel;

// "trova la frazione di un numero": the question in Label3, the answer typed
// in Text1 and confirmed with Enter. The window keeps its designed cyan.
class Form5 : public FormEsercizio
{
    Q_OBJECT
public:
    explicit Form5(Ambiente &ambiente, QWidget *parent = nullptr);

    const DomandaForm5 &Domanda() const { return m_domanda; }

    QLabel *Label3 = nullptr;         // the question, such as «3/5 di 40 = »
    CasellaRisposta *Text1 = nullptr; // the answer

protected:
    void NuovaDomanda() override;
    QString DomandaParlata() const override;
    QString Presentazione() const override;

private:
    void Verifica();

    DomandaForm5 m_domanda;
};
