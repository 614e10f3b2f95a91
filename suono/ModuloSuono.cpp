// The sound module's one entry point, looked up by name when the program
// loads the module (see RiproduttoreDifferito).
#if defined(SPARTELLE_SUONO_WINDOWS)
#include "suono/RiproduttoreWindows.h"
using Riproduttore = RiproduttoreWindows;
#elif defined(SPARTELLE_SUONO_CANBERRA)
#include "suono/RiproduttoreCanberra.h"
using Riproduttore = RiproduttoreCanberra;
#else
#include "suono/RiproduttoreQt.h"
using Riproduttore = RiproduttoreQt;
#endif

#include <QStringList>

extern "C" Q_DECL_EXPORT RiproduttoreSuoni *CreaRiproduttore(const QStringList &percorsi)
{
    return new Riproduttore(percorsi);
}
