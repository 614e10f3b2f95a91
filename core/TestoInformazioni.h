#pragma once

#include <QString>

// The four lines of the information box, joined by CR LF: the author's name
// and two blanks, a rule of 23 hyphens between blanks, the web address and
// "mail: " with the mail address.
QString TestoInformazioni(const QString &autore, const QString &sito, const QString &mail);

// The same with the three texts set when the program was built.
QString TestoInformazioni();
