// The sound module's one entry point, looked up by name when the program
// loads the module (see RiproduttoreDifferito).
#include "suono/RiproduttoreVero.h"

#include <QStringList>

extern "C" Q_DECL_EXPORT RiproduttoreSuoni *CreaRiproduttore(const QStringList &percorsi)
{
    return new RiproduttoreVero(percorsi);
}
