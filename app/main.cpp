#include "app/AvvioIngrandito.h"
#include "app/AvvisoRiga.h"
#include "app/CaratteriAccanto.h"
#include "app/Centratura.h"
#include "app/Navigatore.h"
#include "app/Programma.h"
#include "app/RigaComando.h"
#include "app/SegnoAperto.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>

int main(int argc, char *argv[])
{
    // From the first moment: a copy that only shows a wrong option's box
    // holds the program's files just the same.
    SegnoAperto::Metti();

    // Read before any application exists: «--help» and «--version» need
    // no display, and a mistyped option is said at once instead of opening
    // the program. Qt's own options are left on the line for Qt.
    QStringList argomenti;
    for (int i = 0; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    const RigaComando riga = RigaComando::Leggi(argomenti);
    switch (riga.Cosa()) {
    case RigaComando::Azione::Esci:
        AvvisoRiga::Mostra(riga.Uscita(), false);
        return 0;
    case RigaComando::Azione::Errore:
        AvvisoRiga::Mostra(riga.Errore(), true);
        return RigaComando::StatoErrore;
    case RigaComando::Azione::Avvia:
        break;
    }

    // "--ingrandita": the fitted start, for whiteboards and large screens.
    if (riga.Ingrandita()) {
        AvvioIngrandito::Prepara(argc, argv);
        Centratura::Abilita(true);
    }

    Programma::PreparaAmbiente();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Le spartelle"));
    // Qt draws no window on a screen of fewer than 16 bits of colour (an X
    // server of 256 colours, say): every screen would stay blank, and the
    // first answer box would bring the program down inside Qt. Said
    // plainly instead, before any window opens.
    if (const QScreen *schermo = QGuiApplication::primaryScreen(); schermo && schermo->depth() < 16) {
        std::fputs(QStringLiteral("le-spartelle: lo schermo ha solo %1 bit di colore, troppo pochi per disegnare le "
                                  "finestre: ne servono almeno 16 (migliaia di colori)\n")
                       .arg(schermo->depth())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    // Where the package carries fonts of its own (on Windows), beside the
    // program; where the system has them, as the .deb asks, nothing.
    CaratteriAccanto::Carica(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("caratteri")));
    Programma::PreparaApplicazione();

    // The content folders stand beside the program.
    Programma programma(QCoreApplication::applicationDirPath());
    programma.Avvia();
    if (riga.Ingrandita())
        programma.SeguiLoSchermo();
    return app.exec();
}
