#pragma once

#include <QString>
#include <cstdint>

// What the program says aloud to a child who listens rather than looks: the
// question in words and what an answer changed, one short sentence for each
// thing a sighted child sees change. The words never give the answer away.
class Annunci
{
public:
    // A fraction's name as it is spoken, the runs of blanks of the screen's
    // name made single: «tre quinti»; with usaUn, 1 is «un»: «un quinto».
    static QString Frazione(std::int16_t n, std::int16_t d, bool usaUn);
    // A whole number in lower-case words: «quaranta».
    static QString Numero(std::int16_t x);
    // «tre quinti di quaranta», the 1 as «un»: «un mezzo di dieci».
    static QString FrazioneDi(std::int16_t n, std::int16_t d, std::int16_t intero);

    // What to do, after what is asked: «tre quinti: scrivi il numeratore e
    // premi Invio».
    static QString ScriviNumeratore(const QString &domanda);
    static QString ScriviDenominatore(const QString &domanda);
    static QString ScriviRisultato(const QString &domanda);

    // After a right answer, with the count it raised and the question that
    // follows: «Giusto! Esatti: 3. Nuova domanda: …».
    static QString Esatta(std::int16_t esatti, const QString &nuovaDomanda);
    // After a wrong answer, with the count it raised: «Sbagliato, riprova.
    // Errati: 2.».
    static QString Errata(std::int16_t errati);
    // After "Azzera conteggio".
    static QString Azzerato();
};
