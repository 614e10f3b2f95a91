#include "core/RiproduttoreDifferito.h"

RiproduttoreDifferito::RiproduttoreDifferito(const QStringList &percorsi, const QString &modulo)
    : m_percorsi(percorsi)
    , m_modulo(modulo)
{
}

// The real player goes first; the module itself stays loaded to the end.
RiproduttoreDifferito::~RiproduttoreDifferito() = default;

void RiproduttoreDifferito::Prepara()
{
    if (m_provato)
        return;
    m_provato = true;
    const auto crea = reinterpret_cast<Fabbrica>(m_modulo.resolve(NomeFabbrica));
    if (crea)
        m_reale.reset(crea(m_percorsi));
}

void RiproduttoreDifferito::Suona(const QString &percorso)
{
    Prepara();
    if (m_reale)
        m_reale->Suona(percorso);
}
