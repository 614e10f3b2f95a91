#pragma once

#include <QByteArray>

#include <optional>

// Qt on Linux asks once, as it starts, whether a screen reader is running,
// and never again, unless QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set; then it
// keeps its accessibility on from the start whatever value the variable has,
// "0" and "false" included. The program sets it, so that a reader started
// after it still finds it; a value that says no turns it off instead.
namespace AccessibilitaSempre {
constexpr const char *Variabile = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// What the variable is to hold for Qt, given what the environment had in it
// (nothing: it was not set): nothing means it is left unset, so that Qt
// turns its accessibility on only when a reader is running as it starts.
std::optional<QByteArray> PerQt(const std::optional<QByteArray> &trovato);
} // namespace AccessibilitaSempre
