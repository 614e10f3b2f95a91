#pragma once

#include "core/FonteCasuale.h"
#include "core/GeneratoreCasuale.h"

#include <QQueue>

// A random source that returns scripted values first, then seeded ones, so a
// test can choose the exact question and still run on past the script.
class FonteCopione : public FonteCasuale
{
public:
    explicit FonteCopione(std::uint64_t seme = 12345)
        : m_riserva(seme)
    {
    }

    // The next u() returns this value.
    void Accoda(double u) { m_copione.enqueue(u); }
    // The next Estrai(k, b) returns "risultato".
    void AccodaEstrai(int k, int b, int risultato) { Accoda((risultato - b + 0.5) / k); }

    double u() override
    {
        ++Estrazioni;
        return m_copione.isEmpty() ? m_riserva.u() : m_copione.dequeue();
    }
    void SeminaDallOrologio() override { ++Semine; }
    // Restarts the seeded values that follow the script from this seed.
    void Semina(std::uint64_t seme) { m_riserva.Semina(seme); }

    bool CopioneFinito() const { return m_copione.isEmpty(); }

    int Estrazioni = 0;
    int Semine = 0;

private:
    QQueue<double> m_copione;
    GeneratoreCasuale m_riserva;
};
