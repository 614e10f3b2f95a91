#pragma once

#include <QString>

// The four lines of the information box, joined by CR LF: the author's name
// and two blanks, a rule of 23 hyphens between blanks, the web address and
// "mail: " with the mail address. A text left empty when the program was
// built is not shown blank: the name becomes the program's own with its
// version, the address the licence the program may be passed on under, the
// mail where its guide is (guida: the words that say where it is on this
// system).
QString TestoInformazioni(const QString &autore, const QString &sito, const QString &mail, const QString &guida);

// The same with the three texts set when the program was built, and the
// guide's place on the system it was built for.
QString TestoInformazioni();
