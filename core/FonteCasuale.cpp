#include "core/FonteCasuale.h"

#include <cmath>

int FonteCasuale::Estrai(int k, int b)
{
    if (k < 1)
        return b;
    const double x = u();
    int i = static_cast<int>(std::floor(x * k));
    // A u just below 1 times a large k can round up to k; never step past the range.
    if (i >= k)
        i = k - 1;
    if (i < 0)
        i = 0;
    return i + b;
}
