#pragma once

#include <QString>

class Dialoghi;
class FonteCasuale;
class Punteggio;
class Suoni;

// What every screen shares for the whole run: the random source, the counts,
// the sounds, the message boxes and the folder the content is read from.
// Tests build one of fakes; the program wires the real ones.
struct Ambiente
{
    FonteCasuale &caso;
    Punteggio &punteggio;
    Suoni &suoni;
    Dialoghi &dialoghi;
    QString cartella;
};
