#include "wording/NomeFrazione.h"

#include "wording/NumeroInLettere.h"
#include "wording/Parole.h"

std::string NomeFrazione(std::int16_t n, std::int16_t d, bool UsaUn)
{
    std::string nome;
    if (UsaUn && n == 1) {
        nome = "un  ";
    } else {
        // NumeroInLettere gives the letters A to Z only, so a plain ASCII
        // shift is the whole lower-casing, with no locale involved.
        for (char lettera : NumeroInLettere(n))
            nome += static_cast<char>(lettera - 'A' + 'a');
        nome += "   ";
    }
    if (d >= 1 && d <= 20)
        nome += Parole[d];
    nome += (n == 1) ? "o" : "i";
    return nome;
}
