#pragma once

#include <QObject>

class CasellaRisposta;
class Linea;
class QWidget;

// The numerator box over the fraction bar over the denominator box, and the
// moves of the two-box flow that every screen asking for a fraction makes:
// a new question empties both and closes the denominator's; a right
// numerator stays on show, dimmed, and the denominator's box takes the focus.
class CaselleFrazione : public QObject
{
    Q_OBJECT
public:
    // Places in twips: the two 975 x 735 boxes share their left edge; the
    // bar, 5 pixels thick, runs from xBarra1 to xBarra2 at yBarra.
    CaselleFrazione(QWidget *area, int sinistra, int altoNumeratore, int altoDenominatore, int xBarra1, int xBarra2,
                    int yBarra);

    // Both boxes empty, the denominator's closed; the numerator's open with
    // the focus, or closed too until the screen opens it.
    void Svuota(bool numeratoreAperto);
    // Opens the numerator's box and gives it the focus.
    void ApriNumeratore();
    // The right numerator: its box closes with the number on show, and the
    // denominator's box opens with the focus.
    void NumeratoreAccettato();

    CasellaRisposta *const Text1;
    CasellaRisposta *const Text2;
    Linea *const Line1;

signals:
    void InvioNumeratore();
    void InvioDenominatore();
};
