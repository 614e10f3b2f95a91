#pragma once

#include <QString>

#include <optional>

// What the exercise flow asks of the screen it runs on: show a face and the
// two count captions, prepare the screen and its questions, go back to the
// menu. The flow decides what happens and in which order; the screen only
// shows it.
class VistaEsercizio
{
public:
    enum class Faccia { Ride, Triste };
    // When a new question is asked for: on entry, or as the last step of
    // the correct sequence.
    enum class Occasione { Entrata, DopoEsatta };

    virtual ~VistaEsercizio() = default;

    // Ride: the laughing face shows, then the sad one is hidden. Triste: the
    // laughing face is hidden, then the sad one shows.
    virtual void MostraFaccia(Faccia faccia) = 0;
    // The captions of the two counts, as the flow writes them.
    virtual void ScriviEsatti(const QString &testo) = 0;
    virtual void ScriviErrati(const QString &testo) = 0;

    // The screen's own preparation on entry (reading a list, say). Nothing
    // when the screen is ready; otherwise it cannot run, and this is the
    // warning that tells the child why.
    virtual std::optional<QString> Preparazione() = 0;
    // A new question: the first of a visit, or the one that follows a right
    // answer.
    virtual void NuovaDomanda(Occasione occasione) = 0;

    // Show the menu and close this screen.
    virtual void TornaAlMenu() = 0;
};
