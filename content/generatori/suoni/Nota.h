#pragma once

#include "Parziale.h"

#include <vector>

// One note of a sound: where it starts, how it sounds and how it fades.
// The envelope rises as a half cosine over Attacco, decays per partial, and
// falls as a half cosine to exactly zero over the last Rilascio seconds, so a
// note never starts or stops with a jump (which the ear hears as a click).
struct Nota
{
    double Inizio = 0.0;    // seconds from the start of the sound
    double Durata = 0.0;    // seconds, release included
    double Frequenza = 0.0; // Hz at the start
    double Ampiezza = 1.0;
    double Attacco = 0.008;         // seconds
    double Rilascio = 0.03;         // seconds
    double Glissando = 1.0;         // frequency at the end as a multiple of the start
    double VibratoHz = 0.0;         // 0 = none
    double VibratoProfondita = 0.0; // relative frequency swing, e.g. 0.004
    double VibratoRitardo = 0.0;    // seconds before the vibrato fades in
    std::vector<Parziale> Timbro;
};
