#include "core/TestoInformazioni.h"

#include "InfoAutore.h"

QString TestoInformazioni(const QString &autore, const QString &sito, const QString &mail, const QString &guida)
{
    // A school that builds the program for its own PCs names itself; a build
    // that names nobody still tells the child's teacher something true.
    const QString nome = autore.isEmpty() ? QStringLiteral("Le spartelle ") + QString::fromUtf8(SPARTELLE_VERSIONE)
                                          : autore;
    const QString indirizzo =
        sito.isEmpty() ? QStringLiteral("Software libero: GNU GPL 3 o successiva; disegni e suoni CC BY-SA 4.0") : sito;
    const QString posta = mail.isEmpty() ? QStringLiteral("nessun indirizzo; guida: ") + guida : mail;
    const QString aCapo = QStringLiteral("\r\n");
    return nome + QStringLiteral("  ") + aCapo + QStringLiteral(" ----------------------- ") + aCapo + indirizzo + aCapo
           + QStringLiteral("mail: ") + posta;
}

QString TestoInformazioni()
{
    return TestoInformazioni(QString::fromUtf8(SPARTELLE_AUTORE), QString::fromUtf8(SPARTELLE_SITO),
                             QString::fromUtf8(SPARTELLE_MAIL), QString::fromUtf8(SPARTELLE_GUIDA));
}
