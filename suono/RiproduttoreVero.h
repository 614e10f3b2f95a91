#pragma once

// The real player that the sound module is built with (libcanberra's it
// runs on a thread of its own), and that the tests of the real sound take
// too: libcanberra where the build found it, otherwise Qt Multimedia.
#if defined(SPARTELLE_SUONO_CANBERRA)
#include "suono/RiproduttoreCanberra.h"
using RiproduttoreVero = RiproduttoreCanberra;
#else
#include "suono/RiproduttoreQt.h"
using RiproduttoreVero = RiproduttoreQt;
#endif
