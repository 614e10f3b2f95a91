#pragma once

#include "Figura.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Turns the catalogue into the bytes of the content files.
class Scrittore
{
public:
    static constexpr int Lato = 540;   // pixels: crisp in a 267-pixel box at scale factor 2
    static constexpr int Qualita = 90; // JPEG quality: flat fills stay flat, lines stay dark

    static QByteArray Jpeg(const Figura &f);
    static QByteArray Lista(const QVector<Figura> &disegni); // the text of lista.txt

    // Writes <cartella>/sino/*.jpg, <cartella>/parti/*.jpg and
    // <cartella>/parti/lista.txt. Returns false, with a message, on failure.
    static bool Scrivi(const QString &cartella, QString &errore);
};
