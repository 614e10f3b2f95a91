#pragma once

#include "core/Dialoghi.h"

// The real message boxes, with Italian buttons ("Sì", "No", "OK") whatever
// translation is loaded. Each box belongs to the window that is active.
class DialoghiQt : public Dialoghi
{
public:
    bool ChiediSiNo(const QString &testo) override;
    void Informa(const QString &testo) override;
    void Avvisa(const QString &testo) override;
};
