#pragma once

#include "core/RiproduttoreSuoni.h"

#include <QString>
#include <QStringList>

// Records which files it was asked to play, in order.
class RiproduttoreRegistratore : public RiproduttoreSuoni
{
public:
    void Suona(const QString &percorso) override { Suonati << percorso; }
    QStringList Suonati;
};
