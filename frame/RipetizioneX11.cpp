#include "frame/RipetizioneX11.h"

#include <QGuiApplication>

#ifdef SPARTELLE_XKB
// After Qt's headers: Xlib's own define names such as KeyPress and None.
#include <X11/XKBlib.h>
#endif

bool RipetizioneX11::SenzaRilasci()
{
#ifdef SPARTELLE_XKB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *schermo = x11 ? x11->display() : nullptr;
    if (!schermo)
        return false;
    // The setting is the server's for this client alone: other programs on
    // the desktop keep their key repeat as it was.
    Bool ottenuto = False;
    const Bool fatto = XkbSetDetectableAutoRepeat(schermo, True, &ottenuto);
    return fatto && ottenuto;
#else
    return false;
#endif
}
