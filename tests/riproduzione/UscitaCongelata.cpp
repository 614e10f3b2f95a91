// The program's way out with its sound server frozen, in a process of its
// own for the test to time: the sound module loaded as the program loads
// it, a sound asked for after the test has frozen the server (the player's
// call then waits for an answer that does not come), and main() returning
// as it does on «Sì». Prints "pronto" once the sounds are loaded, reads a
// line when the server is frozen, and prints "esce" as main() returns.
#include "core/RiproduttoreDifferito.h"
#include "core/Suoni.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString cartella = QStringLiteral(SPARTELLE_CARTELLA_PROVA);
    RiproduttoreDifferito riproduttore(Suoni::Percorsi(cartella), cartella + QStringLiteral("/spartelle_suono"));
    riproduttore.Prepara();
    riproduttore.Suona(Suoni::PercorsoEsatto(cartella, 1));
    QTimer::singleShot(1500, [&] {
        std::printf("pronto\n");
        std::fflush(stdout);
        std::string riga;
        std::getline(std::cin, riga);
        riproduttore.Suona(Suoni::PercorsoErrato(cartella));
        // Long enough for the call to reach the frozen server and wait.
        QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
    });
    const int esito = app.exec();
    std::printf("esce\n");
    std::fflush(stdout);
    return esito;
}
