#include "app/Navigatore.h"
#include "app/Programma.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Le spartelle"));
    Programma::PreparaApplicazione();

    // The content folders stand beside the program.
    Programma programma(QCoreApplication::applicationDirPath());
    programma.Avvia();
    return app.exec();
}
