#pragma once

#include "core/RiproduttoreSuoni.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Plays through another player on a thread of its own, so that the screen
// never waits for the sound server: libcanberra waits for the server's
// reply to every call, and a server that is up but does not answer (a
// stuck driver, a Bluetooth headset gone astray) holds each call for the
// 30 s of libpulse's time-out.
//
// One sound waits at most: a new one takes the place of one not started
// yet, as it would cut it off once playing. A sound that has waited longer
// than Scadenza is dropped, since it would no longer go with its answer;
// and while the player has been busy with one call for longer than
// RispostaMassima, the server is taken as not answering and new sounds are
// silence at once, until that call comes back. The player itself is made
// on the thread too (it connects to the server and uploads the sounds).
//
// Closing never waits for a call that is still out: the thread is left to
// end by itself, and with it the player, whenever the server answers. An
// idle thread closes its player and is waited for, but for AttesaChiusura
// at most: closing a player can itself wait, on another player still
// connecting to a server that does not answer. A process that ends
// meanwhile ends at once; nothing at exit waits for it.
class RiproduttoreInDisparte : public RiproduttoreSuoni
{
public:
    using Fabbrica = std::function<std::unique_ptr<RiproduttoreSuoni>()>;

    static constexpr std::chrono::milliseconds RispostaMassima{250};
    static constexpr std::chrono::milliseconds Scadenza{500};
    static constexpr std::chrono::milliseconds AttesaChiusura{250};

    explicit RiproduttoreInDisparte(Fabbrica crea);
    ~RiproduttoreInDisparte() override;
    RiproduttoreInDisparte(const RiproduttoreInDisparte &) = delete;
    RiproduttoreInDisparte &operator=(const RiproduttoreInDisparte &) = delete;

    // Returns at once, whatever the server does.
    void Suona(const QString &percorso) override;

    // What became of the sounds asked for so far: handed to the player, or
    // left silent (replaced while waiting, too old, or asked for while the
    // server did not answer).
    struct Conti
    {
        long suonati = 0;
        long scartati = 0;
    };
    Conti Contati() const;

private:
    struct Stato;
    static void Lavora(std::shared_ptr<Stato> s);

    std::shared_ptr<Stato> m;
    std::thread m_filo;
};
