#pragma once

#include "Nota.h"

#include <cstdint>
#include <vector>

// A mono sound being built: notes are mixed into it, then it is scaled to a
// chosen peak and rounded to 16-bit samples.
class Traccia
{
public:
    explicit Traccia(int campioniAlSecondo);

    void AggiungiNota(const Nota &nota);

    // Scales the sound so that its loudest sample is `picco` of full scale,
    // and appends `silenzioFinale` seconds of silence.
    std::vector<std::int16_t> Campioni16(double picco, double silenzioFinale) const;

    int CampioniAlSecondo() const { return m_campioniAlSecondo; }

private:
    int m_campioniAlSecondo;
    std::vector<double> m_campioni;
};
