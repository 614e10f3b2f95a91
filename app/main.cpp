#include "app/AvvioIngrandito.h"
#include "app/CaratteriAccanto.h"
#include "app/Navigatore.h"
#include "app/Programma.h"
#include "core/Ingrandimento.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // "--ingrandita": the fitted start, for whiteboards and large screens.
    // Any other argument is left to Qt, which ignores what it does not know.
    if (Ingrandimento::Chiesto(argc, argv))
        AvvioIngrandito::Prepara(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Le spartelle"));
    // Where the package carries fonts of its own (on Windows), beside the
    // program; where the system has them, as the .deb asks, nothing.
    CaratteriAccanto::Carica(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("caratteri")));
    Programma::PreparaApplicazione();

    // The content folders stand beside the program.
    Programma programma(QCoreApplication::applicationDirPath());
    programma.Avvia();
    return app.exec();
}
