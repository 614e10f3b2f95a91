#pragma once

#include "core/RispostaFrazione.h"

#include <QObject>
#include <functional>

class CasellaRisposta;
class Linea;
class QWidget;

// The numerator box over the fraction bar over the denominator box, for
// every screen that asks for a fraction. The boxes follow a RispostaFrazione:
// they empty, open, close and take the focus when it says so, and hand it
// the number typed when Enter is released in an open box.
class CaselleFrazione : public QObject
{
    Q_OBJECT
public:
    // Places in twips: the two 975 x 735 boxes share their left edge; the
    // bar, 5 pixels thick, runs from xBarra1 to xBarra2 at yBarra.
    CaselleFrazione(QWidget *area, int sinistra, int altoNumeratore, int altoDenominatore, int xBarra1, int xBarra2,
                    int yBarra);

    // The answer the boxes follow from now on; it must outlive them or be
    // followed by no box once it is gone.
    void Segui(RispostaFrazione &risposta);
    // The question in words («tre quinti»), asked whenever the boxes change
    // and before the denominator's box takes the focus: its description
    // tells it, with what to type there, so a screen reader reads it with
    // the focus.
    void Descrivi(std::function<QString()> domanda);

    CasellaRisposta *const Text1;
    CasellaRisposta *const Text2;
    Linea *const Line1;

signals:
    // What the number just confirmed in one of the boxes led to, with the
    // text the box held.
    void Risposta(RispostaFrazione::Esito esito, const QString &scritto);

private:
    void Applica(RispostaFrazione::Passo passo);

    RispostaFrazione *m_risposta = nullptr;
    std::function<QString()> m_domanda;
};
