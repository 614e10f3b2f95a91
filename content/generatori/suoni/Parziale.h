#pragma once

// One partial of a note's timbre: a sine at a multiple of the note's pitch.
struct Parziale
{
    double Rapporto;    // frequency as a multiple of the note's
    double Ampiezza;    // relative to the fundamental
    double Smorzamento; // decay time constant in seconds; 0 = no decay
};
