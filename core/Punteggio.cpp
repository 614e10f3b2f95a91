/*
 * Counts right and wrong answers up to a ceiling and words the captions that show the counts.
 */
#include "core/Punteggio.h"

namespace {
void Cresci(std::int16_t &conta)
{
    // Tested before adding: 32766 becomes 32767, which then stays.
    if (conta < Punteggio::Massimo)
        ++conta;
}
}

void Punteggio::AggiungiEsatto() { Cresci(m_esatti); }
void Punteggio::AggiungiErrato() { Cresci(m_errati); }

void Punteggio::Azzera()
{
    m_esatti = 0;
    m_errati = 0;
}

QString Punteggio::TestoDopoRisposta(std::int16_t conta) { return QLatin1Char(' ') + QString::number(conta); }

QString Punteggio::TestoAzzerato() { return QStringLiteral("0"); }
