/*
 * A simulated answer, even false, wins over Qt's; without one, Qt is asked.
 */
#include "frame/LettoreSchermo.h"

#include <QAccessible>

namespace {
std::optional<bool> g_simulato;
}

bool LettoreSchermo::Attivo() { return g_simulato ? *g_simulato : QAccessible::isActive(); }

void LettoreSchermo::Simula(std::optional<bool> attivo) { g_simulato = attivo; }
