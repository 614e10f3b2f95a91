#include "frame/RiproduttoreQt.h"

#include "frame/IntestazioneWav.h"

#include <QSoundEffect>
#include <QUrl>

RiproduttoreQt::RiproduttoreQt(const QStringList &percorsi, QObject *parent)
    : QObject(parent)
{
    for (const QString &percorso : percorsi) {
        // A file that is not a whole PCM WAV stays silent: loaded, it could
        // keep the player from ever being destroyed (see IntestazioneWav).
        if (m_effetti.contains(percorso) || !IntestazioneWav::Riproducibile(percorso))
            continue;
        auto *effetto = new QSoundEffect(this);
        effetto->setSource(QUrl::fromLocalFile(percorso));
        m_effetti.insert(percorso, effetto);
    }
}

void RiproduttoreQt::Suona(const QString &percorso)
{
    if (m_ultimo)
        m_ultimo->stop();
    m_ultimo = nullptr;
    QSoundEffect *effetto = m_effetti.value(percorso);
    if (!effetto || effetto->status() == QSoundEffect::Error)
        return;
    effetto->play();
    m_ultimo = effetto;
}
