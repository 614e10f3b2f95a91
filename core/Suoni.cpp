/*
 * Picks the sound for an answer and hands its path to the player. The list to preload is built by
 * the same path functions, so a preloaded path and a played one are spelt alike.
 */
#include "core/Suoni.h"

#include "core/FonteCasuale.h"
#include "core/RiproduttoreSuoni.h"

#include <QDir>
#include <QStringList>

// The random source and the player are held by reference and must outlive this object.
Suoni::Suoni(FonteCasuale &caso, RiproduttoreSuoni &riproduttore, const QString &cartellaContenuti)
    : m_caso(caso)
    , m_riproduttore(riproduttore)
    , m_cartella(cartellaContenuti)
{
}

void Suoni::SuonoEsatto() { m_riproduttore.Suona(PercorsoEsatto(m_cartella, m_caso.Estrai(4, 1))); }

void Suoni::SuonoErrato() { m_riproduttore.Suona(PercorsoErrato(m_cartella)); }

QString Suoni::PercorsoEsatto(const QString &cartellaContenuti, int k)
{
    // k is not checked: 3 gives "suoni/si3.wav" within the folder.
    return QDir(cartellaContenuti).filePath(QStringLiteral("suoni/si%1.wav").arg(k));
}

QString Suoni::PercorsoErrato(const QString &cartellaContenuti)
{
    return QDir(cartellaContenuti).filePath(QStringLiteral("suoni/no.wav"));
}

QStringList Suoni::Percorsi(const QString &cartellaContenuti)
{
    QStringList tutti;
    for (int k = 1; k <= 4; ++k)
        tutti << PercorsoEsatto(cartellaContenuti, k);
    tutti << PercorsoErrato(cartellaContenuti);
    return tutti;
}
