#pragma once

#include "FonteCopione.h"

// The draws of each exercise screen's next question, in the order the
// screen takes them: one script per screen, for every test that chooses the
// question it meets.
namespace Copioni {
// "scopri se l'unità è divisa in parti uguali": the background, the set of
// pictures (0 unequal, 1 equal), the picture's number.
inline void Form1(FonteCopione &caso, int colore, int gruppo, int numero)
{
    caso.AccodaEstrai(18, 1, colore);
    caso.AccodaEstrai(2, 0, gruppo);
    caso.AccodaEstrai(35, 1, numero);
}

// "osserva il disegno e scrivi la frazione": the background, the drawing of
// the list.
inline void Form2(FonteCopione &caso, int colore, int figura)
{
    caso.AccodaEstrai(18, 1, colore);
    caso.AccodaEstrai(80, 1, figura);
}

// "dalle parole alla frazione": the background, then n/d.
inline void Form3(FonteCopione &caso, int n, int d, int sfondo = 9)
{
    caso.AccodaEstrai(18, 1, sfondo);
    caso.AccodaEstrai(20, 1, d);
    caso.AccodaEstrai(d, 1, n);
}

// "colora la parte frazionaria": the background, then n/d.
inline void Form4(FonteCopione &caso, int n, int d, int sfondo = 1)
{
    caso.AccodaEstrai(18, 1, sfondo);
    caso.AccodaEstrai(8, 2, d);
    caso.AccodaEstrai(d, 1, n);
}

// "trova la frazione di un numero": n/d of (m x d).
inline void Form5(FonteCopione &caso, int n, int d, int m)
{
    caso.AccodaEstrai(9, 2, d);
    caso.AccodaEstrai(d, 1, n);
    caso.AccodaEstrai(10, 1, m);
}
} // namespace Copioni
