#include "frame/RipetizioneX11.h"

#include <QGuiApplication>

#ifdef SPARTELLE_XKB
// After Qt's headers: Xlib's own define names such as KeyPress and None.
#include <X11/XKBlib.h>
#endif

#ifdef SPARTELLE_XKB
namespace {
Display *Schermo()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
}
#endif

bool RipetizioneX11::SenzaRilasci()
{
#ifdef SPARTELLE_XKB
    Display *schermo = Schermo();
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

bool RipetizioneX11::TastiGiu(unsigned char (&mappa)[32])
{
#ifdef SPARTELLE_XKB
    Display *schermo = Schermo();
    if (!schermo)
        return false;
    char stato[32] = {};
    XQueryKeymap(schermo, stato);
    for (int i = 0; i < 32; ++i)
        mappa[i] = static_cast<unsigned char>(stato[i]);
    return true;
#else
    (void)mappa;
    return false;
#endif
}
