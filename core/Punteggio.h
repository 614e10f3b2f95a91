#pragma once

#include <QString>
#include <cstdint>

// The two counts of the open exercise screen. They only grow by one or go
// back to zero; at 32767, the largest 16-bit value, they stay there rather
// than wrap round to a negative number.
class Punteggio
{
public:
    static constexpr std::int16_t Massimo = 32767;

    std::int16_t ContaEsatti() const { return m_esatti; }
    std::int16_t ContaErrati() const { return m_errati; }

    void AggiungiEsatto();
    void AggiungiErrato();
    void Azzera();

    // The caption after an answer: the count preceded by one blank (" 12").
    static QString TestoDopoRisposta(std::int16_t conta);
    // The caption after a reset: a plain "0".
    static QString TestoAzzerato();

private:
    std::int16_t m_esatti = 0;
    std::int16_t m_errati = 0;
};
