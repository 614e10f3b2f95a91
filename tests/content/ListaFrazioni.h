#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The list of the drawings' fractions as it is committed: one record a line,
// «label,numerator,denominator», the label a number or a text in double
// quotes, every line ended by a line feed alone.
class ListaFrazioni
{
public:
    struct Record
    {
        QString Etichetta;
        int Numeratore = 0;
        int Denominatore = 0;
    };

    // Reads the whole text; on the first fault returns false with the line
    // and what is wrong in errore.
    static bool Leggi(const QByteArray &testo, QVector<Record> &record, QString &errore);
};
