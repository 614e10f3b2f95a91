#include "app/AvvisoRiga.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

void AvvisoRiga::Mostra(const QString &testo, bool errore)
{
#ifdef Q_OS_WIN
    // No application exists yet: the system's own box, which needs none.
    const QString riga = testo.endsWith(QLatin1Char('\n')) ? testo.chopped(1) : testo;
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(riga.utf16()), L"Le spartelle",
                MB_OK | MB_SETFOREGROUND | (errore ? MB_ICONERROR : MB_ICONINFORMATION));
#else
    std::fputs(testo.toLocal8Bit().constData(), errore ? stderr : stdout);
#endif
}
