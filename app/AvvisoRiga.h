#pragma once

#include <QString>

// What reading the command line has to say (the help, the version, or a
// wrong option): on the standard output or error, for a terminal; on
// Windows, where a windowed program has no terminal and its output goes
// nowhere, in a message box titled "Le spartelle" with the same text.
class AvvisoRiga
{
public:
    // "errore": the text goes to stderr, or into a box with the error icon.
    static void Mostra(const QString &testo, bool errore);
};
