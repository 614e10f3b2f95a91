#include "suono/RiproduttoreInDisparte.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace {
using Orologio = std::chrono::steady_clock;
}

struct RiproduttoreInDisparte::Stato
{
    std::mutex mutex;
    std::condition_variable sveglia;
    Fabbrica crea;
    // The sound waiting to be played, and when it was asked for.
    std::optional<QString> prossimo;
    Orologio::time_point chiesto{};
    // Since when the thread has been inside a call of the player (making
    // it, or a sound); empty while it waits for work.
    std::optional<Orologio::time_point> inChiamata;
    bool fine = false;
    // The player is closed and the thread about to end.
    bool chiuso = false;
    Conti conti;
};

RiproduttoreInDisparte::RiproduttoreInDisparte(Fabbrica crea)
    : m(std::make_shared<Stato>())
{
    m->crea = std::move(crea);
    // Busy from the start: the player is made before any sound is played.
    m->inChiamata = Orologio::now();
    m_filo = std::thread(Lavora, m);
}

RiproduttoreInDisparte::~RiproduttoreInDisparte()
{
    bool chiuso = false;
    {
        std::unique_lock<std::mutex> chiave(m->mutex);
        m->fine = true;
        m->prossimo.reset();
        m->sveglia.notify_all();
        // An idle thread closes the player (a moment on a server that
        // answers) and is waited for. One still inside a call is not, nor
        // one whose closing takes long: it holds the state as long as it
        // runs, and ends by itself.
        if (!m->inChiamata)
            chiuso = m->sveglia.wait_for(chiave, AttesaChiusura, [&] { return m->chiuso; });
    }
    if (chiuso)
        m_filo.join();
    else
        m_filo.detach();
}

void RiproduttoreInDisparte::Suona(const QString &percorso)
{
    std::lock_guard<std::mutex> chiave(m->mutex);
    const auto adesso = Orologio::now();
    if (m->inChiamata && adesso - *m->inChiamata > RispostaMassima) {
        ++m->conti.scartati;
        return;
    }
    if (m->prossimo)
        ++m->conti.scartati;
    m->prossimo = percorso;
    m->chiesto = adesso;
    m->sveglia.notify_one();
}

RiproduttoreInDisparte::Conti RiproduttoreInDisparte::Contati() const
{
    std::lock_guard<std::mutex> chiave(m->mutex);
    return m->conti;
}

void RiproduttoreInDisparte::Lavora(std::shared_ptr<Stato> s)
{
    std::unique_ptr<RiproduttoreSuoni> riproduttore = s->crea();
    std::unique_lock<std::mutex> chiave(s->mutex);
    s->crea = nullptr;
    for (;;) {
        s->inChiamata.reset();
        // No time-out: idle, the thread never wakes.
        s->sveglia.wait(chiave, [&] { return s->fine || s->prossimo; });
        if (s->fine)
            break;
        const QString percorso = std::move(*s->prossimo);
        s->prossimo.reset();
        const auto adesso = Orologio::now();
        if (adesso - s->chiesto > Scadenza) {
            ++s->conti.scartati;
            continue;
        }
        ++s->conti.suonati;
        s->inChiamata = adesso;
        chiave.unlock();
        if (riproduttore)
            riproduttore->Suona(percorso);
        chiave.lock();
    }
    chiave.unlock();
    riproduttore.reset();
    chiave.lock();
    s->chiuso = true;
    s->sveglia.notify_all();
}
