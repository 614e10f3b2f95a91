#pragma once

#include <optional>

// Whether a screen reader is running, as Qt's accessibility knows it: what
// a screen says to a child who listens may depend on it, what it shows
// never does. Tests without one can say there is one.
class LettoreSchermo
{
public:
    static bool Attivo();
    // From now on Attivo() gives "attivo"; nullopt gives back Qt's own state.
    static void Simula(std::optional<bool> attivo);
};
