#pragma once

#include "core/FonteCasuale.h"

#include <cstdint>
#include <functional>
#include <random>

// The real random source: a 64-bit Mersenne Twister. The clock it seeds from
// can be replaced, so that a test can make the re-seeding repeatable.
class GeneratoreCasuale : public FonteCasuale
{
public:
    using Orologio = std::function<std::uint64_t()>;

    explicit GeneratoreCasuale(std::uint64_t seme = 1);

    double u() override;
    void SeminaDallOrologio() override;

    void Semina(std::uint64_t seme);
    void ImpostaOrologio(Orologio orologio);

    // Nanoseconds of the system clock mixed with the steady clock: differs
    // from run to run and from one question to the next.
    static std::uint64_t LetturaOrologio();

private:
    std::mt19937_64 m_motore;
    Orologio m_orologio;
};
