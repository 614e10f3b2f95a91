#include "suono/RiproduttoreQt.h"

#include "suono/IntestazioneWav.h"

#include <QSoundEffect>
#include <QUrl>

RiproduttoreQt::RiproduttoreQt(const QStringList &percorsi, QObject *parent)
    : QObject(parent)
{
    for (const QString &percorso : percorsi) {
        // A file that is not a whole PCM WAV stays silent: loaded, it could
        // keep the player from ever being destroyed (see IntestazioneWav).
        if (m_giri.contains(percorso) || !IntestazioneWav::Riproducibile(percorso))
            continue;
        Giro &giro = m_giri[percorso];
        // Qt keeps one decoded sound per file: the effects share it.
        for (int i = 0; i < EffettiPerFile; ++i) {
            auto *effetto = new QSoundEffect(this);
            effetto->setSource(QUrl::fromLocalFile(percorso));
            giro.effetti << effetto;
        }
    }
}

void RiproduttoreQt::Suona(const QString &percorso)
{
    if (m_ultimo)
        m_ultimo->stop();
    m_ultimo = nullptr;
    const auto trovato = m_giri.find(percorso);
    if (trovato == m_giri.end())
        return;
    Giro &giro = *trovato;
    QSoundEffect *effetto = giro.effetti[giro.prossimo];
    giro.prossimo = (giro.prossimo + 1) % int(giro.effetti.size());
    if (effetto->status() == QSoundEffect::Error)
        return;
    effetto->play();
    m_ultimo = effetto;
}
