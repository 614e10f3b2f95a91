#pragma once

#include "Figura.h"

#include <QVector>

// Every picture that the generator makes, in file order.
class Catalogo
{
public:
    static QVector<Figura> Uguali();  // «s1.jpg» to «s35.jpg»: equal parts
    static QVector<Figura> Diverse(); // «n1.jpg» to «n35.jpg»: parts not all equal
    static QVector<Figura> Disegni(); // «1.jpg» to «80.jpg»: n of d equal parts coloured
};
