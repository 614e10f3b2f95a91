#include "core/Dialoghi.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

QString Dialoghi::Titolo() { return QStringLiteral("Le spartelle"); }

QString Dialoghi::TestoParlato(const QString &testo)
{
    // Two or more marks in a row (of one kind or not) part the lines for the
    // eye; a single one («mail:», «3.») is part of the words.
    static const QRegularExpression fila(QStringLiteral("[-_=*~.:;,/|]{2,}"));
    QStringList frasi;
    for (const QString &riga : testo.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (const QString detta = QString(riga).replace(fila, QStringLiteral(" ")).simplified(); !detta.isEmpty())
            frasi << detta;
    return frasi.join(QStringLiteral(". "));
}
