#include "wording/NumeroInLettere.h"

std::string NumeroInLettere(std::int16_t)
{
    return "ZERO";
}
