/*
 * Builds the program's parts in the order the class declares them, the navigator after everything
 * it uses, and opens single exercises through Banco.
 */
#include "ProgrammaVero.h"

#include "Banco.h"

#include "app/Esercizi.h"
#include "frame/FormEsercizio.h"

#include <QPointer>

namespace {
// The run ends the program itself: leaving from the menu ends nothing here.
void NonTermina() { }
}

ProgrammaVero::ProgrammaVero(const QString &cartellaContenuti, std::uint64_t seme)
    : caso(seme)
    , riproduttore(Suoni::Percorsi(cartellaContenuti))
    , suoni(caso, riproduttore, cartellaContenuti)
    , cartella(cartellaContenuti)
    , ambiente{caso, punteggio, suoni, dialoghi, cartella}
    , navigatore(ambiente, Esercizi(), NonTermina)
{
}

// This body runs before any member is destroyed, so Banco::ChiudiTutto() still finds them all
// alive.
ProgrammaVero::~ProgrammaVero() { Banco::ChiudiTutto(); }

FormEsercizio *ProgrammaVero::ApriEsercizio(int numero)
{
    QPointer<FormEsercizio> esercizio = Banco::ApriDalMenu(navigatore, numero);
    // An abandoned exercise may still exist as an object, so a non-null pointer is not enough.
    if (!esercizio || esercizio->Flusso().Abbandonato())
        return nullptr;
    return esercizio;
}
