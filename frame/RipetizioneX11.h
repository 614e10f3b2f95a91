#pragma once

#include <QtGlobal>

// X11's key repeat, as this program asks for it.
namespace RipetizioneX11 {
// Asks the X server the application is on to send a held key as presses
// alone (XKB's detectable auto-repeat), with no release before each repeat.
// True when the server does so from now on; false on any other platform,
// or where the server cannot.
bool SenzaRilasci();
// The keys the X server has down at this moment, a bit for each key code
// (the code Qt gives as a key event's native scan code), as XQueryKeymap
// gives them. False on any other platform.
bool TastiGiu(unsigned char (&mappa)[32]);
// Asks the X server for its time, as ICCCM has it: an empty change of a
// property of ours on the window "finestra", which the server answers with
// a PropertyNotify event stamped with its time, behind every event it sent
// before. False on any other platform.
bool ChiediOra(quintptr finestra);
// The X server's key repeat as it is set now (xset r rate, or a desktop's
// accessibility settings): the delay before a held key's first repeat and
// the interval between repeats, in ms. False on any other platform.
bool Ripetizione(unsigned &ritardo, unsigned &intervallo);
// Whether the xcb event "evento" is the server's answer to ChiediOra, and
// if so its time.
bool Ora(const void *evento, quint32 &ora);
}
