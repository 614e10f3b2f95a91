/*
 * Composes the spoken Italian sentences from their arguments alone, keeping nothing between calls.
 * The Scrivi functions make a question that NuovaDomanda can introduce; Scritta, Colorate and
 * Scelta make the Risposta that Errata works into its sentence. The data part of a Risposta starts
 * in lower case and has no full stop, because Errata puts it after a colon and closes the sentence
 * itself.
 */
#include "core/Annunci.h"

#include "wording/NomeFrazione.h"
#include "wording/NumeroInLettere.h"

QString Annunci::Frazione(std::int16_t n, std::int16_t d, bool usaUn)
{
    return QString::fromStdString(NomeFrazione(n, d, usaUn)).simplified();
}

QString Annunci::Numero(std::int16_t x) { return QString::fromStdString(NumeroInLettere(x)).toLower(); }

QString Annunci::FrazioneDi(std::int16_t n, std::int16_t d, std::int16_t intero)
{
    return QStringLiteral("%1 di %2").arg(Frazione(n, d, true), Numero(intero));
}

QString Annunci::ScriviNumeratore(const QString &domanda)
{
    const QString fare = QStringLiteral("scrivi il numeratore e premi Invio");
    // The two-argument arg fills both places in one pass, so a percent sign and digit inside the
    // question would not be taken for a place to fill.
    return domanda.isEmpty() ? fare : QStringLiteral("%1: %2").arg(domanda, fare);
}

QString Annunci::ScriviDenominatore(const QString &domanda)
{
    const QString fare = QStringLiteral("scrivi il denominatore e premi Invio");
    return domanda.isEmpty() ? fare : QStringLiteral("%1: %2").arg(domanda, fare);
}

QString Annunci::ScriviRisultato(const QString &domanda)
{
    const QString fare = QStringLiteral("scrivi il risultato e premi Invio");
    return domanda.isEmpty() ? fare : QStringLiteral("%1: %2").arg(domanda, fare);
}

Annunci::Risposta Annunci::Scritta(const QString &testo)
{
    // Blanks are tidied before the test and the cut: a box holding only spaces counts as empty,
    // and padding does not use up the characters told back.
    const QString scritto = testo.simplified();
    if (scritto.isEmpty())
        return {QStringLiteral("la casella è vuota"), QString()};
    // A long text is told by its beginning: the child knows the rest.
    constexpr int massimo = 20;
    return {QStringLiteral("hai scritto %1").arg(scritto.left(massimo)), QStringLiteral("È ancora nella casella.")};
}

Annunci::Risposta Annunci::Colorate(int colorate)
{
    // Zero and one need wording of their own, since the plural «caselle» fits only from 2 on.
    if (colorate == 0)
        return {QStringLiteral("non hai colorato nessuna casella"), QString()};
    if (colorate == 1)
        return {QStringLiteral("hai colorato 1 casella"), QString()};
    return {QStringLiteral("hai colorato %1 caselle").arg(colorate), QString()};
}

Annunci::Risposta Annunci::Scelta(bool si)
{
    return {si ? QStringLiteral("hai scelto sì") : QStringLiteral("hai scelto no"), QString()};
}

QString Annunci::Esatta(std::int16_t esatti, std::int16_t errati)
{
    return QStringLiteral("Giusto! Esatti: %1, errati %2.").arg(esatti).arg(errati);
}

QString Annunci::NuovaDomanda(const QString &domanda)
{
    const QString frase = QStringLiteral("Nuova domanda: %1").arg(domanda);
    // A question that already ends in a full stop does not get a second one.
    return frase.endsWith(QLatin1Char('.')) ? frase : frase + QLatin1Char('.');
}

// The counts come in the opposite order from Esatta, errati first; both have the same type, so the
// compiler would not notice a swap.
QString Annunci::Errata(std::int16_t errati, std::int16_t esatti, const Risposta &risposta)
{
    const QString esito = risposta.data.isEmpty() ? QStringLiteral("Sbagliato, riprova.")
                                                  : QStringLiteral("Sbagliato: %1. Riprova.").arg(risposta.data);
    QString frase = QStringLiteral("%1 Errati: %2, esatti %3.").arg(esito).arg(errati).arg(esatti);
    // rimasta is a whole sentence with its own full stop, so it needs only a space before it; it
    // is empty for an empty box, coloured cells or a yes or no.
    if (!risposta.rimasta.isEmpty())
        frase += QLatin1Char(' ') + risposta.rimasta;
    return frase;
}

QString Annunci::Cella(bool colorata, int colorate, int totale)
{
    return QStringLiteral("%1, %2 di %3")
        .arg(colorata ? QStringLiteral("colorata") : QStringLiteral("non colorata"))
        .arg(colorate)
        .arg(totale);
}

QString Annunci::SoloDaGuardare() { return QStringLiteral("Disegni da guardare: a orecchio vai al 3, 4 o 5."); }

QString Annunci::ComeTornare() { return QStringLiteral("Per tornare al menù premi Esc."); }

QString Annunci::Azzerato() { return QStringLiteral("Conteggio azzerato: esatti 0, errati 0."); }
