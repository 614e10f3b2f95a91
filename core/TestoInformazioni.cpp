#include "core/TestoInformazioni.h"

#include "InfoAutore.h"

QString TestoInformazioni(const QString &autore, const QString &sito, const QString &mail)
{
    const QString aCapo = QStringLiteral("\r\n");
    return autore + QStringLiteral("  ") + aCapo + QStringLiteral(" ----------------------- ") + aCapo + sito + aCapo
           + QStringLiteral("mail: ") + mail;
}

QString TestoInformazioni()
{
    return TestoInformazioni(QString::fromUtf8(SPARTELLE_AUTORE), QString::fromUtf8(SPARTELLE_SITO),
                             QString::fromUtf8(SPARTELLE_MAIL));
}
