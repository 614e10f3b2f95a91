#pragma once

#include "core/RiproduttoreSuoni.h"

#include <QLibrary>
#include <QStringList>

#include <memory>

// The program's player, kept out of its start: the real one (libcanberra's,
// or Qt Multimedia's where the build has no libcanberra) lives in a module
// of its own beside the program, and the audio libraries under it are
// loaded only by Prepara(), once the first screen is on show, instead of
// with the program.
// A sound asked for before that prepares first. A module that is missing or
// cannot be loaded is silence, like a machine with no audio device.
class RiproduttoreDifferito : public RiproduttoreSuoni
{
public:
    // "modulo": the module's path without its platform prefix and suffix.
    RiproduttoreDifferito(const QStringList &percorsi, const QString &modulo);
    ~RiproduttoreDifferito() override;

    // Loads the module and preloads the sounds; later calls do nothing.
    void Prepara();
    bool Pronto() const { return m_reale != nullptr; }

    void Suona(const QString &percorso) override;

    // The module's entry point: makes the real player over these files.
    static constexpr const char *NomeFabbrica = "CreaRiproduttore";
    using Fabbrica = RiproduttoreSuoni *(*)(const QStringList &percorsi);

private:
    QStringList m_percorsi;
    QLibrary m_modulo;
    bool m_provato = false;
    std::unique_ptr<RiproduttoreSuoni> m_reale;
};
