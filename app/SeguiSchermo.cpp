#include "app/SeguiSchermo.h"

#include "core/Ingrandimento.h"
#include "core/Twips.h"
#include "frame/CacheDisegni.h"

#include <QGuiApplication>

#include <cmath>

#ifdef SPARTELLE_QT_PRIVATO
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#endif

bool SeguiSchermo::Possibile()
{
#ifdef SPARTELLE_QT_PRIVATO
    return true;
#else
    return false;
#endif
}

SeguiSchermo::SeguiSchermo(std::function<void()> riadatta, QObject *parent)
    : QObject(parent)
    , m_riadatta(std::move(riadatta))
{
#ifdef SPARTELLE_QT_PRIVATO
    m_globale = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
    if (QScreen *s = QGuiApplication::primaryScreen())
        m_piattaforma = QHighDpiScaling::factor(s) / m_globale;
#endif
    m_ultimo = m_globale;
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *s) {
        Segui(s);
        Aggiorna();
    });
    Segui(QGuiApplication::primaryScreen());
}

void SeguiSchermo::Segui(QScreen *schermo)
{
    if (m_schermo)
        disconnect(m_schermo, nullptr, this, nullptr);
    m_schermo = schermo;
    if (!schermo)
        return;
    connect(schermo, &QScreen::geometryChanged, this, &SeguiSchermo::Aggiorna);
    connect(schermo, &QScreen::availableGeometryChanged, this, &SeguiSchermo::Aggiorna);
}

void SeguiSchermo::Aggiorna()
{
#ifdef SPARTELLE_QT_PRIVATO
    QScreen *s = m_schermo;
    if (!s || !s->handle())
        return;
    // The new area in the platform's logical pixels, as the start measured
    // it, from the device pixels that do not depend on Qt's scale.
    const QSize nativa = s->handle()->availableGeometry().size();
    const QSize area(int(std::lround(nativa.width() / m_piattaforma)),
                     int(std::lround(nativa.height() / m_piattaforma)));
    const double fattore = Ingrandimento::Fattore(area,
                                                  Twips::AreaDisegnata() + QSize(0, Ingrandimento::AltezzaBarraMenu));
    // Setting the screen's factor itself reports a change of geometry: the
    // same factor again is no change.
    if (std::abs(fattore - m_ultimo) < 1e-9)
        return;
    m_ultimo = fattore;
    QHighDpiScaling::setScreenFactor(s, fattore * m_piattaforma / m_globale);
    // The controls' drawings grow with the scale, and the room kept for them.
    CacheDisegni::Limita();
    if (m_riadatta)
        m_riadatta();
#endif
}
