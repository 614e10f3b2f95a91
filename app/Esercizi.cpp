#include "app/Esercizi.h"

#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"

std::vector<Navigatore::Fabbrica> Esercizi()
{
    return {
        [](Ambiente &a, Navigazione &n) { return new Form1(a, n); },
        [](Ambiente &a, Navigazione &n) { return new Form2(a, n); },
        [](Ambiente &a, Navigazione &n) { return new Form3(a, n); },
        [](Ambiente &a, Navigazione &n) { return new Form4(a, n); },
        [](Ambiente &a, Navigazione &n) { return new Form5(a, n); },
    };
}
