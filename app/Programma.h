#pragma once

#include "core/GeneratoreCasuale.h"

#include <memory>

class QString;

// The program as it runs for real: the clock-seeded random source, the
// counts, the sounds (loaded once the title screen is on show), the real
// message boxes and the five exercise screens, all reading their content
// from one folder.
class Programma
{
public:
    // "orologio": the clock the random source is seeded from, the system's
    // unless a test gives a clock of its own.
    explicit Programma(const QString &cartellaContenuti,
                       GeneratoreCasuale::Orologio orologio = &GeneratoreCasuale::LetturaOrologio);
    ~Programma();

    // Shows the title screen; once it is on show, loads the sounds and makes
    // the exercise screens ready for their first entry.
    void Avvia();

    // In the fitted start: when the screen changes size, the factor is found
    // again and the open screen, and every later one, fits the new size.
    void SeguiLoSchermo();

    // Before the application exists: Qt's accessibility on from the start,
    // so that a screen reader finds the program whether it was started
    // before the program or after it.
    static void PreparaAmbiente();

    // The fonts the screens were designed with, mapped to the metric-
    // compatible free ones, and the program's font for every other text;
    // and Qt's own Italian texts.
    static void PreparaApplicazione();

private:
    struct Parti;
    std::unique_ptr<Parti> m;
};
