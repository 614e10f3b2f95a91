#pragma once

#include <QString>
#include <QStringList>

// The command line, read before any application object exists, so that
// «--help» and «--version» need no display. The program's one option is
// «--ingrandita»; Qt's own options (-platform, -display, -style…) are left
// to Qt, which takes them off when the application is made.
class RigaComando
{
public:
    enum class Azione {
        Avvia,  // start the program
        Esci,   // print Uscita() (help or version) and end with 0
        Errore, // print Errore() on stderr and end with 2
    };

    // "argomenti": the whole command line, the program's name first.
    static RigaComando Leggi(const QStringList &argomenti);

    Azione Cosa() const { return m_azione; }
    bool Ingrandita() const { return m_ingrandita; }
    // For Esci: the text for stdout, lines ending in "\n".
    const QString &Uscita() const { return m_uscita; }
    // For Errore: one line for stderr, ending in "\n".
    const QString &Errore() const { return m_errore; }

    // The exit status of a command line that is wrong, as getopt's users
    // have it.
    static constexpr int StatoErrore = 2;

    static QString Aiuto();
    static QString Versione();

private:
    Azione m_azione = Azione::Avvia;
    bool m_ingrandita = false;
    QString m_uscita;
    QString m_errore;
};
