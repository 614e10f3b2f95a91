#pragma once

// The program's one random source: a uniform value u in [0, 1), and the
// integer draw built on it. Every random choice of the program goes through
// Estrai, so a test can script the exact questions it wants.
class FonteCasuale
{
public:
    virtual ~FonteCasuale() = default;

    // Uniform in [0, 1).
    virtual double u() = 0;

    // Seed again from the clock (done at start and before every question of
    // "trova la frazione di un numero").
    virtual void SeminaDallOrologio() = 0;

    // floor(u * k) + b: each of b .. b+k-1 with equal chance. k must be >= 1.
    // Virtual so that a scripted source can check the range of every draw it
    // answers.
    virtual int Estrai(int k, int b);
};
