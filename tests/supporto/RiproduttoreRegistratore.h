#pragma once

#include "core/RiproduttoreSuoni.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records which files it was asked to play, in order.
class RiproduttoreRegistratore : public RiproduttoreSuoni
{
public:
    void Suona(const QString &percorso) override
    {
        Suonati << percorso;
        if (Osservatore)
            Osservatore(percorso);
    }
    QStringList Suonati;
    // Told each file as it is asked for: for the tests that follow the order
    // of a screen's steps in one log with its draws and what it shows.
    std::function<void(const QString &)> Osservatore;
};
