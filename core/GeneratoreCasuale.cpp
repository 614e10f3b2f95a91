/*
 * Turns the output of one 64-bit engine into doubles and reseeds that engine from a given number
 * or a replaceable clock. Equal seeds restart the same sequence of draws.
 */
#include "core/GeneratoreCasuale.h"

#include <chrono>

GeneratoreCasuale::GeneratoreCasuale(std::uint64_t seme)
    : m_motore(seme)
    , m_orologio(&GeneratoreCasuale::LetturaOrologio)
{
}

double GeneratoreCasuale::u()
{
    // 53 random bits give every double of the form j / 2^53 in [0, 1).
    return static_cast<double>(m_motore() >> 11) * (1.0 / 9007199254740992.0);
}

void GeneratoreCasuale::SeminaDallOrologio() { m_motore.seed(m_orologio()); }

void GeneratoreCasuale::Semina(std::uint64_t seme) { m_motore.seed(seme); }

void GeneratoreCasuale::ImpostaOrologio(Orologio orologio)
{
    // An empty function brings back the real clock, since calling an empty std::function would
    // throw in SeminaDallOrologio.
    m_orologio = orologio ? std::move(orologio) : Orologio(&GeneratoreCasuale::LetturaOrologio);
}

std::uint64_t GeneratoreCasuale::LetturaOrologio()
{
    using namespace std::chrono;
    const auto sistema = static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
    const auto costante = static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    // The unsigned product wraps modulo 2^64, and the odd multiplier keeps different steady
    // readings different.
    return sistema ^ (costante * 0x9E3779B97F4A7C15ull);
}
