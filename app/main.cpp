#include "app/AvvioIngrandito.h"
#include "app/Centratura.h"
#include "app/Navigatore.h"
#include "app/Programma.h"
#include "core/Ingrandimento.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // "--ingrandita": the fitted start, for whiteboards and large screens.
    // Any other argument is left to Qt, which ignores what it does not know.
    if (Ingrandimento::Chiesto(argc, argv)) {
        AvvioIngrandito::Prepara(argc, argv);
        Centratura::Abilita(true);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Le spartelle"));
    Programma::PreparaApplicazione();

    // The content folders stand beside the program.
    Programma programma(QCoreApplication::applicationDirPath());
    programma.Avvia();
    return app.exec();
}
