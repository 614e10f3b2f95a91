// The sound module's one entry point, looked up by name when the program
// loads the module (see RiproduttoreDifferito).
#if defined(SPARTELLE_SUONO_WINDOWS)
#include "suono/RiproduttoreWindows.h"
#else
#include "suono/RiproduttoreVero.h"
#endif
#if defined(SPARTELLE_SUONO_CANBERRA)
#include "suono/RiproduttoreInDisparte.h"
#endif

#include <QStringList>

extern "C" Q_DECL_EXPORT RiproduttoreSuoni *CreaRiproduttore(const QStringList &percorsi)
{
#if defined(SPARTELLE_SUONO_WINDOWS)
    // PlaySound returns at once and plays on the system's own thread.
    return new RiproduttoreWindows(percorsi);
#elif defined(SPARTELLE_SUONO_CANBERRA)
    // libcanberra waits for the server's reply: on a thread of its own, so
    // that a server that does not answer never holds the screen.
    return new RiproduttoreInDisparte([percorsi] { return std::make_unique<RiproduttoreVero>(percorsi); });
#else
    return new RiproduttoreVero(percorsi);
#endif
}
