#include "frame/RiproduttoreQt.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

RiproduttoreQt::RiproduttoreQt(const QStringList &percorsi, QObject *parent)
    : QObject(parent)
{
    for (const QString &percorso : percorsi) {
        if (m_effetti.contains(percorso) || !QFileInfo(percorso).isFile())
            continue;
        auto *effetto = new QSoundEffect(this);
        effetto->setSource(QUrl::fromLocalFile(percorso));
        m_effetti.insert(percorso, effetto);
    }
}

void RiproduttoreQt::Suona(const QString &percorso)
{
    if (m_ultimo) {
        m_ultimo->stop();
        delete m_ultimo;
        m_ultimo = nullptr;
    }
    const QSoundEffect *caricato = m_effetti.value(percorso);
    if (!caricato || caricato->status() == QSoundEffect::Error)
        return;
    // Every play gets an effect of its own: Qt 6.4's QSoundEffect, played
    // again and again, now and then stays silent on PulseAudio. The new one
    // shares the sound that the preloaded one decoded (Qt keeps decoded
    // sounds by file), so it still starts at once.
    m_ultimo = new QSoundEffect(this);
    m_ultimo->setSource(caricato->source());
    m_ultimo->play();
}
