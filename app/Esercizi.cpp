/*
 * Gives a fresh list of factories at each call; a factory makes its screen with new only when
 * invoked, and its caller takes the result.
 */
#include "app/Esercizi.h"

#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"

std::vector<Navigatore::Fabbrica> Esercizi()
{
    return {
        [](Ambiente &a) { return new Form1(a); }, [](Ambiente &a) { return new Form2(a); },
        [](Ambiente &a) { return new Form3(a); }, [](Ambiente &a) { return new Form4(a); },
        [](Ambiente &a) { return new Form5(a); },
    };
}
