#pragma once

#include <QStringList>

class QString;

// Fonts the screens are drawn with that a machine may lack (Liberation Sans
// on a Windows PC) travel with the program, in a folder beside it. Each font
// file there is kept only when it brings a family the machine does not
// have, so an installed font always wins over the copy.
class CaratteriAccanto
{
public:
    // Loads the families missing from the machine's from the TrueType and
    // OpenType files in the folder; returns how many files were kept. A
    // missing folder, or a file that is no font, is nothing to load.
    static int Carica(const QString &cartella);
    // The same, against a given list of the machine's families.
    static int Carica(const QString &cartella, const QStringList &installate);
};
