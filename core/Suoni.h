#pragma once

#include <QString>

class FonteCasuale;
class RiproduttoreSuoni;

// The success and failure sounds of the exercise screens, from the folder
// "suoni" of the content folder.
class Suoni
{
public:
    Suoni(FonteCasuale &caso, RiproduttoreSuoni &riproduttore, const QString &cartellaContenuti);

    // One of "si1.wav" to "si4.wav", drawn with Estrai(4, 1).
    void SuonoEsatto();
    // "no.wav"; draws nothing.
    void SuonoErrato();

    // The five files, in the order si1..si4, no: what a player preloads.
    static QStringList Percorsi(const QString &cartellaContenuti);
    static QString PercorsoEsatto(const QString &cartellaContenuti, int k);
    static QString PercorsoErrato(const QString &cartellaContenuti);

private:
    FonteCasuale &m_caso;
    RiproduttoreSuoni &m_riproduttore;
    QString m_cartella;
};
