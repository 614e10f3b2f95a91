#include "suono/RiproduttoreCanberra.h"

#include "suono/IntestazioneWav.h"

#include <QCryptographicHash>
#include <QFile>

#include <canberra.h>

#include <cstdint>
#include <mutex>

namespace {
// All of the player's sounds share one id, so that cancelling it stops
// whichever is playing.
constexpr std::uint32_t IdSuono = 1;

// The errors after which the connection is of no more use: the server went
// away, or there never was one.
bool ConnessionePersa(int errore)
{
    return errore == CA_ERROR_STATE || errore == CA_ERROR_DISCONNECTED || errore == CA_ERROR_DESTROYED
           || errore == CA_ERROR_NODRIVER;
}

// Opening a context loads libcanberra's driver and destroying one unloads
// it, both through libltdl, whose lists are the whole process's and have no
// lock of their own: two players opening or closing at once on two threads
// (each RiproduttoreInDisparte makes its own on its own thread) crash there.
std::mutex &CaricamentoDriver()
{
    static std::mutex m;
    return m;
}

int Apertura(ca_context *contesto)
{
    const std::lock_guard<std::mutex> chiave(CaricamentoDriver());
    return ca_context_open(contesto);
}
}

RiproduttoreCanberra::RiproduttoreCanberra(const QStringList &percorsi)
{
    for (const QString &percorso : percorsi) {
        if (m_nomi.contains(percorso))
            continue;
        const QByteArray contenuto = IntestazioneWav::Leggi(percorso);
        if (!contenuto.isEmpty())
            m_nomi.insert(percorso, NomeInCache(contenuto));
    }
    Apri();
}

RiproduttoreCanberra::~RiproduttoreCanberra() { Chiudi(); }

QByteArray RiproduttoreCanberra::NomeInCache(const QByteArray &contenuto)
{
    return "le-spartelle-" + QCryptographicHash::hash(contenuto, QCryptographicHash::Sha256).toHex().left(24);
}

bool RiproduttoreCanberra::Apri()
{
    m_ultimaProva = Orologio::now();
    if (m_nomi.isEmpty())
        return false;
    if (ca_context_create(&m_contesto) != CA_SUCCESS) {
        m_contesto = nullptr;
        return false;
    }
    // The sound server only: libcanberra's other backend would open the
    // sound card itself, and keep it from the desktop's server.
    if (ca_context_set_driver(m_contesto, "pulse") != CA_SUCCESS
        || ca_context_change_props(m_contesto, CA_PROP_APPLICATION_NAME, "Le spartelle", nullptr) != CA_SUCCESS
        || Apertura(m_contesto) != CA_SUCCESS) {
        Chiudi();
        return false;
    }
    for (auto i = m_nomi.begin(); i != m_nomi.end();) {
        const int esito = ca_context_cache(m_contesto, CA_PROP_EVENT_ID, i.value().constData(), CA_PROP_MEDIA_FILENAME,
                                           QFile::encodeName(i.key()).constData(), nullptr);
        if (ConnessionePersa(esito)) {
            Chiudi();
            return false;
        }
        // A file the server cannot take (a sample format libcanberra does
        // not read) stays silent for good, instead of being tried at every
        // answer.
        if (esito != CA_SUCCESS)
            i = m_nomi.erase(i);
        else
            ++i;
    }
    return true;
}

void RiproduttoreCanberra::Chiudi()
{
    if (m_contesto) {
        const std::lock_guard<std::mutex> chiave(CaricamentoDriver());
        ca_context_destroy(m_contesto);
    }
    m_contesto = nullptr;
}

void RiproduttoreCanberra::Suona(const QString &percorso)
{
    if (!m_contesto && Orologio::now() - m_ultimaProva >= AttesaRiprova)
        Apri();
    if (!m_contesto)
        return;
    ca_context_cancel(m_contesto, IdSuono);
    const auto trovato = m_nomi.constFind(percorso);
    if (trovato == m_nomi.cend())
        return;
    // "permanent": should the server have lost the sample (it was started
    // again), libcanberra uploads it once more and then plays it.
    const auto chiesto = Orologio::now();
    const int esito = ca_context_play(m_contesto, IdSuono, CA_PROP_EVENT_ID, trovato.value().constData(),
                                      CA_PROP_MEDIA_FILENAME, QFile::encodeName(percorso).constData(),
                                      CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    // A server that did not answer for a while (it was stopped, or stuck)
    // starts the sound when it wakes: by then it goes with no answer, and
    // is cut off at once.
    if (esito == CA_SUCCESS && Orologio::now() - chiesto > RitardoMassimo)
        ca_context_cancel(m_contesto, IdSuono);
    if (ConnessionePersa(esito)) {
        Chiudi();
        m_ultimaProva = Orologio::now();
    }
}
