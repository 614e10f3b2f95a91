#pragma once

// The real player that the program's sound module is built with: libcanberra
// where the build found it, otherwise Qt Multimedia.
#if defined(SPARTELLE_SUONO_CANBERRA)
#include "suono/RiproduttoreCanberra.h"
using RiproduttoreVero = RiproduttoreCanberra;
#else
#include "suono/RiproduttoreQt.h"
using RiproduttoreVero = RiproduttoreQt;
#endif
