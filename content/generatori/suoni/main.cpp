// Writes the five sounds that the exercise screens play:
//   si1.wav .. si4.wav  four different cheerful "well done" sounds
//   no.wav              a soft "try again"
// Usage: genera_suoni <folder>
// The output depends on nothing but this code, so running it again writes
// the same bytes.

#include "FileWav.h"
#include "Nota.h"
#include "Traccia.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int CampioniAlSecondo = 22050;

// Equal-tempered pitches, A4 = 440 Hz.
constexpr double Mi4 = 329.628, Sol4 = 391.995;
constexpr double Do5 = 523.251, Mi5 = 659.255, Fa5 = 698.456, FaDiesis5 = 739.989, Sol5 = 783.991, La5 = 880.000,
                 Si5 = 987.767;
constexpr double Do6 = 1046.502, Mi6 = 1318.510;

Nota NuovaNota(double inizio, double durata, double frequenza, double ampiezza, std::vector<Parziale> timbro)
{
    Nota n;
    n.Inizio = inizio;
    n.Durata = durata;
    n.Frequenza = frequenza;
    n.Ampiezza = ampiezza;
    n.Timbro = std::move(timbro);
    return n;
}

// A struck wooden bar: a round fundamental and a quick, soft overtone.
std::vector<Parziale> TimbroMarimba() { return {{1.0, 1.0, 0.30}, {2.0, 0.22, 0.12}, {3.0, 0.07, 0.06}}; }

// A small metal chime: the inharmonic overtones of a free bar die away fast,
// leaving a clear ring on the fundamental.
std::vector<Parziale> TimbroCampanella()
{
    return {{1.0, 1.0, 0.40}, {2.0, 0.30, 0.20}, {2.76, 0.18, 0.10}, {5.40, 0.05, 0.05}};
}

// A flute-like whistle: almost a pure sine.
std::vector<Parziale> TimbroFlauto() { return {{1.0, 1.0, 0.0}, {2.0, 0.12, 0.0}, {3.0, 0.04, 0.0}}; }

// A soft horn: a few harmonics that fade a little faster than the tone.
std::vector<Parziale> TimbroCorno() { return {{1.0, 1.0, 0.9}, {2.0, 0.40, 0.5}, {3.0, 0.18, 0.3}, {4.0, 0.07, 0.2}}; }

// An ocarina-like hum for the "try again": no bright overtones, nothing that
// could sound like a buzzer to a child.
std::vector<Parziale> TimbroOcarina() { return {{1.0, 1.0, 0.8}, {2.0, 0.10, 0.3}, {3.0, 0.04, 0.2}}; }

// si1: a rising arpeggio C-E-G-C, each note ringing on under the next.
Traccia Arpeggio()
{
    Traccia t(CampioniAlSecondo);
    const double note[] = {Do5, Mi5, Sol5, Do6};
    for (int i = 0; i < 4; ++i) {
        const bool ultima = i == 3;
        Nota n = NuovaNota(0.09 * i, ultima ? 0.55 : 0.32, note[i], ultima ? 1.0 : 0.8, TimbroMarimba());
        n.Attacco = 0.006;
        n.Rilascio = ultima ? 0.25 : 0.10;
        t.AggiungiNota(n);
    }
    return t;
}

// si2: two chime strokes, the second a sixth higher: "ding-DING".
Traccia Campanella()
{
    Traccia t(CampioniAlSecondo);
    Nota primo = NuovaNota(0.0, 0.45, Sol5, 0.8, TimbroCampanella());
    primo.Attacco = 0.004;
    primo.Rilascio = 0.20;
    t.AggiungiNota(primo);
    Nota secondo = NuovaNota(0.17, 0.75, Mi6, 1.0, TimbroCampanella());
    secondo.Attacco = 0.004;
    secondo.Rilascio = 0.35;
    t.AggiungiNota(secondo);
    return t;
}

// si3: a little bird-like trill on E-F sharp that springs up to a held B.
// Its pitches are kept apart from those of the other three, so that it does
// not sound like the chime's second stroke.
Traccia Trillo()
{
    Traccia t(CampioniAlSecondo);
    const double passo = 0.058;
    for (int i = 0; i < 7; ++i) {
        // Each note overlaps the next by a few milliseconds: legato, no gap.
        Nota n = NuovaNota(passo * i, passo + 0.006, i % 2 == 0 ? Mi5 : FaDiesis5, 0.75, TimbroFlauto());
        n.Attacco = 0.006;
        n.Rilascio = 0.008;
        t.AggiungiNota(n);
    }
    Nota finale = NuovaNota(passo * 7, 0.45, Si5, 0.9, TimbroFlauto());
    finale.Attacco = 0.008;
    finale.Rilascio = 0.30;
    finale.VibratoHz = 6.0;
    finale.VibratoProfondita = 0.006;
    finale.VibratoRitardo = 0.08;
    t.AggiungiNota(finale);
    return t;
}

// si4: "ta-da!": a short pick-up note, then a full major chord that swells
// in and rings with a gentle vibrato.
Traccia TaDa()
{
    Traccia t(CampioniAlSecondo);
    Nota ta = NuovaNota(0.0, 0.13, Do5, 0.7, TimbroCorno());
    ta.Attacco = 0.012;
    ta.Rilascio = 0.04;
    t.AggiungiNota(ta);
    const double accordo[] = {Fa5, La5, Do6};
    const double volume[] = {0.8, 0.6, 0.55};
    for (int i = 0; i < 3; ++i) {
        Nota da = NuovaNota(0.16, 0.72, accordo[i], volume[i], TimbroCorno());
        da.Attacco = 0.025;
        da.Rilascio = 0.30;
        da.VibratoHz = 5.5;
        da.VibratoProfondita = 0.004;
        da.VibratoRitardo = 0.15;
        t.AggiungiNota(da);
    }
    return t;
}

// no: a soft, low "uh-oh", a minor third down, the second note sagging a
// little as if disappointed, never loud.
Traccia UhOh()
{
    Traccia t(CampioniAlSecondo);
    Nota uh = NuovaNota(0.0, 0.26, Sol4, 1.0, TimbroOcarina());
    uh.Attacco = 0.03;
    uh.Rilascio = 0.08;
    t.AggiungiNota(uh);
    Nota oh = NuovaNota(0.28, 0.52, Mi4, 1.0, TimbroOcarina());
    oh.Attacco = 0.03;
    oh.Rilascio = 0.22;
    oh.Glissando = 0.944; // sags by about a semitone
    t.AggiungiNota(oh);
    return t;
}

struct Suono
{
    const char *Nome;
    Traccia (*Costruisci)();
    double Picco; // loudest sample, as a share of full scale
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <cartella>\n", argv[0]);
        return 2;
    }
    const std::string cartella = argv[1];
    std::error_code errore;
    std::filesystem::create_directories(cartella, errore);

    // Peaks chosen so that the five sound about equally loud, the held
    // whistle of si3 and the low "uh-oh" being louder for their peak than the
    // fading strokes of the others; none comes near full scale.
    const Suono suoni[] = {
        {"si1.wav", Arpeggio, 0.60}, {"si2.wav", Campanella, 0.60}, {"si3.wav", Trillo, 0.42},
        {"si4.wav", TaDa, 0.60},     {"no.wav", UhOh, 0.38},
    };
    for (const Suono &s : suoni) {
        const Traccia traccia = s.Costruisci();
        const std::string percorso = cartella + "/" + s.Nome;
        if (!FileWav::Scrivi(percorso, traccia.CampioniAlSecondo(), traccia.Campioni16(s.Picco, 0.01))) {
            std::fprintf(stderr, "impossibile scrivere %s\n", percorso.c_str());
            return 1;
        }
    }
    return 0;
}
