#include "frame/RipetizioneX11.h"

#include <QGuiApplication>

#ifdef SPARTELLE_XKB
// After Qt's headers: Xlib's own define names such as KeyPress and None.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#endif

#include <cstring>

#ifdef SPARTELLE_XKB
namespace {
Display *Schermo()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The property ChiediOra changes, interned on first use: an X atom lasts as
// long as the server.
Atom g_proprieta = 0;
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

bool RipetizioneX11::Ripetizione(unsigned &ritardo, unsigned &intervallo)
{
#ifdef SPARTELLE_XKB
    Display *schermo = Schermo();
    if (!schermo)
        return false;
    unsigned r = 0;
    unsigned i = 0;
    if (!XkbGetAutoRepeatRate(schermo, XkbUseCoreKbd, &r, &i))
        return false;
    ritardo = r;
    intervallo = i;
    return true;
#else
    (void)ritardo;
    (void)intervallo;
    return false;
#endif
}

bool RipetizioneX11::ChiediOra(quintptr finestra)
{
#ifdef SPARTELLE_XKB
    Display *schermo = Schermo();
    if (!schermo || !finestra)
        return false;
    if (!g_proprieta)
        g_proprieta = XInternAtom(schermo, "_SPARTELLE_ORA", False);
    XChangeProperty(schermo, Window(finestra), g_proprieta, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(schermo);
    return true;
#else
    (void)finestra;
    return false;
#endif
}

bool RipetizioneX11::Ora(const void *evento, quint32 &ora)
{
#ifdef SPARTELLE_XKB
    // xcb's PropertyNotify: its type in the first byte (the top bit says it
    // was sent by another client), the window from byte 4, the atom from
    // byte 8, the time from byte 12.
    constexpr unsigned char NotificaProprieta = 28;
    const auto *byte = static_cast<const unsigned char *>(evento);
    if (!g_proprieta || (byte[0] & 0x7f) != NotificaProprieta)
        return false;
    quint32 atomo = 0;
    std::memcpy(&atomo, byte + 8, sizeof atomo);
    if (atomo != g_proprieta)
        return false;
    std::memcpy(&ora, byte + 12, sizeof ora);
    return true;
#else
    (void)evento;
    (void)ora;
    return false;
#endif
}
