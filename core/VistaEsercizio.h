#pragma once

#include <QString>

#include <optional>

// What the exercise flow asks of the screen it runs on: its own
// preparation and its questions, each when the flow's order has come to
// it. What there is to show (faces, captions, the way back) the flow
// signals, and the screen's window wires it.
class VistaEsercizio
{
public:
    // When a new question is asked for: on entry, or as the last step of
    // the correct sequence.
    enum class Occasione { Entrata, DopoEsatta };

    virtual ~VistaEsercizio() = default;

    // The screen's own preparation on entry (reading a list, say). Nothing
    // when the screen is ready; otherwise it cannot run, and this is the
    // warning that tells the child why.
    virtual std::optional<QString> Preparazione() = 0;
    // A new question: the first of a visit, or the one that follows a right
    // answer.
    virtual void NuovaDomanda(Occasione occasione) = 0;

    // The question on show as it is told to a child who listens, with what
    // to do: «tre quinti: scrivi il numeratore e premi Invio». It never
    // tells the answer (nor, for a picture, what the picture is).
    virtual QString DomandaParlata() const = 0;
    // What is told on entry: the question, unless the screen says more
    // about itself.
    virtual QString Presentazione() const { return DomandaParlata(); }
};
