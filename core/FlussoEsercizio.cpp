/*
 * Runs an exercise from entry to departure: it updates the counts in the shared Punteggio, asks
 * VistaEsercizio for questions and tells the window of changes through signals. Entra starts it;
 * checked answers then come through Concludi, which picks SequenzaEsatta or SequenzaErrata.
 * Rinuncia, and ChiediRitorno on a yes, end in Abbandona, which sets m_abbandonato. That flag is
 * read again after each NuovaDomanda, so a screen that left meanwhile announces no question.
 */
#include "core/FlussoEsercizio.h"

#include "core/Annunci.h"
#include "core/Dialoghi.h"
#include "core/Punteggio.h"
#include "core/Suoni.h"
#include "core/TestoInformazioni.h"
#include "core/VistaEsercizio.h"

FlussoEsercizio::FlussoEsercizio(Ambiente &ambiente, VistaEsercizio &vista, QObject *parent)
    : QObject(parent)
    , m_ambiente(ambiente)
    , m_vista(vista)
{
}

void FlussoEsercizio::Entra()
{
    if (m_entrato)
        return;
    // Set before Preparazione runs, so a nested or later call returns at once, even when the
    // preparation failed.
    m_entrato = true;
    m_ambiente.punteggio.Azzera();
    // A returned text means failure: the screen leaves before a caption is written or a question
    // asked.
    if (const std::optional<QString> avviso = m_vista.Preparazione()) {
        Rinuncia(*avviso);
        return;
    }
    emit ScriviEsatti(Punteggio::TestoAzzerato());
    emit ScriviErrati(Punteggio::TestoAzzerato());
    m_vista.NuovaDomanda(VistaEsercizio::Occasione::Entrata);
    if (!m_abbandonato)
        emit Annuncia(m_vista.Presentazione());
}

void FlussoEsercizio::SequenzaEsatta()
{
    Punteggio &punteggio = m_ambiente.punteggio;
    emit MostraFaccia(Faccia::Ride);
    punteggio.AggiungiEsatto();
    emit ScriviEsatti(Punteggio::TestoDopoRisposta(punteggio.ContaEsatti()));
    // The sound's draw comes after the count and before the next question's.
    m_ambiente.suoni.SuonoEsatto();
    // The counts already include this answer: after two right and one wrong, another right one is
    // told as 3 and 1.
    emit AnnunciaSubito(Annunci::Esatta(punteggio.ContaEsatti(), punteggio.ContaErrati()));
    m_vista.NuovaDomanda(VistaEsercizio::Occasione::DopoEsatta);
    if (!m_abbandonato)
        emit Annuncia(Annunci::NuovaDomanda(m_vista.DomandaParlata()));
}

void FlussoEsercizio::SequenzaErrata(const Annunci::Risposta &risposta)
{
    Punteggio &punteggio = m_ambiente.punteggio;
    emit MostraFaccia(Faccia::Triste);
    punteggio.AggiungiErrato();
    // Here the sound comes before the caption.
    m_ambiente.suoni.SuonoErrato();
    emit ScriviErrati(Punteggio::TestoDopoRisposta(punteggio.ContaErrati()));
    // The wrong count goes first here, the reverse of Annunci::Esatta.
    emit AnnunciaSubito(Annunci::Errata(punteggio.ContaErrati(), punteggio.ContaEsatti(), risposta));
}

void FlussoEsercizio::Concludi(bool esatta, const Annunci::Risposta &risposta)
{
    if (esatta)
        SequenzaEsatta();
    else
        SequenzaErrata(risposta);
}

void FlussoEsercizio::Concludi(RispostaFrazione::Esito esito, const Annunci::Risposta &risposta)
{
    switch (esito) {
    case RispostaFrazione::Esito::Esatto:
    case RispostaFrazione::Esito::Errato:
        Concludi(esito == RispostaFrazione::Esito::Esatto, risposta);
        break;
    // Neither outcome is a finished answer to judge, so counts, faces and sounds stay as they are.
    case RispostaFrazione::Esito::Avanzato:
    case RispostaFrazione::Esito::Ignorato:
        break;
    }
}

void FlussoEsercizio::AzzeraConteggio()
{
    emit ScriviEsatti(Punteggio::TestoAzzerato());
    emit ScriviErrati(Punteggio::TestoAzzerato());
    m_ambiente.punteggio.Azzera();
    emit Annuncia(Annunci::Azzerato());
}

void FlussoEsercizio::MostraInformazioni() { m_ambiente.dialoghi.Informa(TestoInformazioni()); }

void FlussoEsercizio::ChiediRitorno()
{
    if (m_abbandonato)
        return;
    if (m_ambiente.dialoghi.ChiediSiNo(QStringLiteral("Vuoi tornare al menù?")))
        Abbandona();
}

void FlussoEsercizio::Rinuncia(const QString &avviso)
{
    if (m_abbandonato)
        return;
    m_ambiente.dialoghi.Avvisa(avviso);
    Abbandona();
}

void FlussoEsercizio::Abbandona()
{
    if (m_abbandonato)
        return;
    // Set before the signal, so a slot that calls back into Abbandona finds the flag up and
    // TornaAlMenu is emitted once.
    m_abbandonato = true;
    emit TornaAlMenu();
}
