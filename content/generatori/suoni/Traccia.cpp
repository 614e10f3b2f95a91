/*
 * Mixes notes by adding them sample by sample into one buffer of doubles, which grows to the end
 * of the latest note. Scaling and rounding wait until Campioni16, which leaves the buffer as it
 * is, so overlapping notes cannot clip while they are being added.
 */
#include "Traccia.h"

#include "Calcolo.h"

#include <cmath>
#include <cstddef>

Traccia::Traccia(int campioniAlSecondo)
    : m_campioniAlSecondo(campioniAlSecondo)
{
}

namespace {

// Half-cosine step from 0 to 1 as u goes from 0 to 1.
double Gradino(double u)
{
    if (u <= 0.0)
        return 0.0;
    if (u >= 1.0)
        return 1.0;
    // Follows the sine from a quarter to three quarters of a cycle, where it falls from 1 to -1: u
    // = 0.5 gives a sine of 0 and a step of 0.5.
    return 0.5 - 0.5 * Calcolo::SenoCiclo(0.25 + 0.5 * u);
}

} // namespace

void Traccia::AggiungiNota(const Nota &nota)
{
    const double passo = 1.0 / m_campioniAlSecondo;
    const std::size_t primo = static_cast<std::size_t>(std::llround(nota.Inizio * m_campioniAlSecondo));
    const std::size_t quanti = static_cast<std::size_t>(std::llround(nota.Durata * m_campioniAlSecondo));
    if (m_campioni.size() < primo + quanti)
        m_campioni.resize(primo + quanti, 0.0);

    std::vector<double> fasi(nota.Timbro.size(), 0.0);
    double faseVibrato = 0.0;
    for (std::size_t i = 0; i < quanti; ++i) {
        const double t = double(i) * passo;
        const double u = quanti > 1 ? double(i) / double(quanti - 1) : 0.0; // 0 .. 1 over the note

        double inviluppo = nota.Ampiezza * Gradino(t / nota.Attacco) * Gradino((nota.Durata - t) / nota.Rilascio);
        // The last sample falls about one step before Durata, where the release is still a little
        // above zero, so the exact zero is set by hand.
        if (i == quanti - 1)
            inviluppo = 0.0;

        // A straight-line glide: over the few per cent used here the ear
        // cannot tell it from an even musical one.
        double frequenza = nota.Frequenza;
        if (nota.Glissando != 1.0)
            frequenza *= 1.0 + (nota.Glissando - 1.0) * u;
        if (nota.VibratoHz > 0.0) {
            // With a delay of 0.08 the swing starts at 0.08 s and is full at 0.18 s.
            const double entrata = Gradino((t - nota.VibratoRitardo) / 0.1);
            frequenza *= 1.0 + nota.VibratoProfondita * entrata * Calcolo::SenoCiclo(faseVibrato);
            faseVibrato += nota.VibratoHz * passo;
        }

        double valore = 0.0;
        for (std::size_t p = 0; p < nota.Timbro.size(); ++p) {
            const Parziale &parziale = nota.Timbro[p];
            double a = parziale.Ampiezza;
            if (parziale.Smorzamento > 0.0)
                a *= Calcolo::EsponenzialeNegativo(-t / parziale.Smorzamento);
            valore += a * Calcolo::SenoCiclo(fasi[p]);
            // The phase is summed step by step, not taken as frequency times t, so that a changing
            // pitch bends the wave without a jump; dropping whole cycles keeps the sum small and
            // precise.
            fasi[p] += frequenza * parziale.Rapporto * passo;
            fasi[p] -= std::floor(fasi[p]);
        }
        m_campioni[primo + i] += inviluppo * valore;
    }
}

std::vector<std::int16_t> Traccia::Campioni16(double picco, double silenzioFinale) const
{
    double massimo = 0.0;
    for (double v : m_campioni)
        massimo = std::fmax(massimo, std::fabs(v));
    // A silent or empty track gets a scale of 0 instead of a division by zero.
    const double scala = massimo > 0.0 ? picco * 32767.0 / massimo : 0.0;

    std::vector<std::int16_t> uscita;
    uscita.reserve(m_campioni.size());
    for (double v : m_campioni) {
        const double s = v * scala;
        // Halves go away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
        const double arrotondato = s >= 0.0 ? std::floor(s + 0.5) : std::ceil(s - 0.5);
        uscita.push_back(static_cast<std::int16_t>(arrotondato));
    }
    uscita.resize(uscita.size() + static_cast<std::size_t>(std::llround(silenzioFinale * m_campioniAlSecondo)), 0);
    return uscita;
}
