#pragma once

#include <QtGlobal>

#include <vector>

// The power spectrum of a whole sound, averaged over short windows: enough to
// tell sounds apart by their pitches and to judge how bright they are.
class Spettro
{
public:
    Spettro(const std::vector<qint16> &campioni, int campioniAlSecondo);

    // Power in each semitone band from MIDI note `da` to `a` inclusive,
    // scaled to unit length so that loudness does not count.
    std::vector<double> ProfiloSemitoni(int da, int a) const;

    // Spectral centroid in Hz: where the power sits on average.
    double Baricentro() const;

    // Share of the power above `hz`.
    double QuotaSopra(double hz) const;

private:
    std::vector<double> m_potenza; // per frequency bin, summed over windows
    double m_hzPerBin = 0.0;
};
