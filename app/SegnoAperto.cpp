#include "app/SegnoAperto.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void SegnoAperto::Metti()
{
#ifdef Q_OS_WIN
    // Never closed: it is the program's to hold until it ends. A second copy
    // gets the same mutex, which is what the installer asks about.
    static const HANDLE segno = CreateMutexW(nullptr, FALSE, Nome);
    Q_UNUSED(segno);
#endif
}
