#include "core/Dialoghi.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

QString Dialoghi::Titolo() { return QStringLiteral("Le spartelle"); }

QString Dialoghi::TestoParlato(const QString &testo)
{
    // Three or more of one mark in a row part the lines for the eye; fewer
    // («mail:», «https://») are part of the words.
    static const QRegularExpression fila(QStringLiteral("([-_=*~.+#])\\1{2,}"));
    QStringList frasi;
    for (const QString &riga : testo.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (const QString detta = QString(riga).replace(fila, QStringLiteral(" ")).simplified(); !detta.isEmpty())
            frasi << detta;
    return frasi.join(QStringLiteral(". "));
}
