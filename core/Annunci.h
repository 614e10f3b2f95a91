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

    // What the child answered, as a wrong answer tells it back: what was
    // given («hai scritto 5») and what is left of it on the screen («È
    // ancora nella casella.»), either of them possibly empty.
    struct Risposta
    {
        QString data;
        QString rimasta;
    };
    // The text of a box: «hai scritto 5», still in the box; an empty box is
    // told as empty.
    static Risposta Scritta(const QString &testo);
    // «hai colorato 8 caselle».
    static Risposta Colorate(int colorate);
    // «hai scelto sì».
    static Risposta Scelta(bool si);

    // After a right answer, the outcome first and then both counts: «Giusto!
    // Esatti: 3, errati 1.»
    static QString Esatta(std::int16_t esatti, std::int16_t errati);
    // The question a right answer brought, once it is on show: «Nuova
    // domanda: tre quinti: scrivi il numeratore e premi Invio.»
    static QString NuovaDomanda(const QString &domanda);
    // After a wrong answer, the outcome with what was answered, both counts,
    // and what is still on the screen: «Sbagliato: hai scritto 5. Riprova.
    // Errati: 2, esatti 0. È ancora nella casella.»
    static QString Errata(std::int16_t errati, std::int16_t esatti, const Risposta &risposta = {});
    // A cell of a figure just coloured or cleared, with how many of the
    // figure's cells are coloured now: «colorata, 3 di 8».
    static QString Cella(bool colorata, int colorate, int totale);
    // On a screen made of pictures, for a child who listens: what it is,
    // and which exercises of the menu are done by ear.
    static QString SoloDaGuardare();
    // How to leave an exercise, said once on entry.
    static QString ComeTornare();
    // After "Azzera conteggio".
    static QString Azzerato();
};
