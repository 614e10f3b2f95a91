#include "core/Annunci.h"

#include "wording/NomeFrazione.h"
#include "wording/NumeroInLettere.h"

namespace {
QString Finisci(const QString &frase)
{
    // A sentence ends with a stop once, whatever the question ended with.
    return frase.endsWith(QLatin1Char('.')) || frase.endsWith(QLatin1Char('?')) ? frase : frase + QLatin1Char('.');
}
}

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
    return QStringLiteral("%1: scrivi il numeratore e premi Invio").arg(domanda);
}

QString Annunci::ScriviDenominatore(const QString &domanda)
{
    return QStringLiteral("%1: scrivi il denominatore e premi Invio").arg(domanda);
}

QString Annunci::ScriviRisultato(const QString &domanda)
{
    return QStringLiteral("%1: scrivi il risultato e premi Invio").arg(domanda);
}

QString Annunci::Esatta(std::int16_t esatti, const QString &nuovaDomanda)
{
    const QString conto = QStringLiteral("Giusto! Esatti: %1.").arg(esatti);
    if (nuovaDomanda.isEmpty())
        return conto;
    return Finisci(QStringLiteral("%1 Nuova domanda: %2").arg(conto, nuovaDomanda));
}

QString Annunci::Errata(std::int16_t errati) { return QStringLiteral("Sbagliato, riprova. Errati: %1.").arg(errati); }

QString Annunci::Azzerato() { return QStringLiteral("Conteggio azzerato: esatti 0, errati 0."); }
