#pragma once

#include <cstdint>
#include <functional>

// A fraction answered in two boxes, the numerator first: which box accepts
// Enter, what a typed number leads to, and when the boxes empty, open and
// close. The boxes on screen only follow what this object says.
//
//   Chiusa               both boxes closed (a screen that opens the numerator's itself, later)
//   AttesaNumeratore     the numerator's box open
//   AttesaDenominatore   the denominator's box open; the accepted numerator stays on show, dimmed
//   EntrambeCaselle      both open: the numerator's opened again while the denominator was asked
class RispostaFrazione
{
public:
    enum class Stato { Chiusa, AttesaNumeratore, AttesaDenominatore, EntrambeCaselle };
    // What an answer leads to. Ignorato: the box that sent it is closed and
    // nothing changed. Avanzato: accepted, the question goes on. Errato: the
    // question, the state and the typed text stay. Esatto: the whole
    // fraction is right.
    enum class Esito { Ignorato, Errato, Avanzato, Esatto };
    // How the boxes change: Svuota empties both for a new question and sets
    // them as the state says, the numerator's taking the focus if it is open;
    // ApriNumeratore opens the numerator's box and gives it the focus;
    // AccettaNumeratore closes it with the number on show and gives the
    // denominator's box, now open, the focus.
    enum class Passo { Svuota, ApriNumeratore, AccettaNumeratore };
    using Osservatore = std::function<void(Passo)>;

    // A new question: both boxes empty, the denominator's closed, the
    // numerator's open or closed until ApriNumeratore.
    void Ricomincia(bool numeratoreAperto);
    // The fraction the question expects, once drawn.
    void Attendi(std::int16_t numeratore, std::int16_t denominatore);

    // Opens the numerator's box (again), with the focus; the denominator's
    // box stays as it is.
    void ApriNumeratore();
    // Enter released in the numerator's box, with the number read from it.
    // Right: the denominator is asked next.
    Esito InvioNumeratore(double letto);
    // Enter released in the denominator's box: right ends the question.
    Esito InvioDenominatore(double letto);

    Stato StatoRisposta() const { return m_stato; }
    bool NumeratoreAperto() const { return m_stato == Stato::AttesaNumeratore || m_stato == Stato::EntrambeCaselle; }
    bool DenominatoreAperto() const
    {
        return m_stato == Stato::AttesaDenominatore || m_stato == Stato::EntrambeCaselle;
    }
    std::int16_t Numeratore() const { return m_numeratore; }
    std::int16_t Denominatore() const { return m_denominatore; }

    // Told of every change of the boxes, after the state has changed.
    void Osserva(Osservatore osservatore) { m_osservatore = std::move(osservatore); }

private:
    void Muovi(Stato stato, Passo passo);

    Stato m_stato = Stato::Chiusa;
    std::int16_t m_numeratore = 1;
    std::int16_t m_denominatore = 1;
    Osservatore m_osservatore;
};
