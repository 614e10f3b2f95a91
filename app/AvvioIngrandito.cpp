#include "app/AvvioIngrandito.h"

#include "core/Ingrandimento.h"
#include "core/Twips.h"
#include "frame/StileBarraMenu.h"

#include <QApplication>
#include <QByteArray>
#include <QMenuBar>
#include <QScreen>

#include <vector>

double AvvioIngrandito::FattoreSchermo()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return 1.0;
    // The exercise screens put a one-row menu bar above the designed area.
    // It is measured as drawn in the window; asking the desktop for a global
    // menu bar instead would open the session bus, whose connection Qt then
    // never frees once this probe application is gone.
    const bool senzaNativa = QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
    QMenuBar barra;
    auto *stile = new StileBarraMenu;
    stile->setParent(&barra);
    barra.setStyle(stile);
    barra.addAction(QStringLiteral("Esci"));
    const QSize area = Twips::AreaDisegnata() + QSize(0, barra.sizeHint().height());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, senzaNativa);
    return Ingrandimento::Fattore(schermo->availableGeometry().size(), area);
}

void AvvioIngrandito::Prepara(int argc, char **argv)
{
    // The factor is measured against the platform's own scale, which the
    // plain start uses; one left in the environment would only distort it.
    qunsetenv("QT_SCALE_FACTOR");
    double fattore = 1.0;
    {
        int argcSonda = argc;
        std::vector<char *> argvSonda(argv, argv + argc);
        argvSonda.push_back(nullptr);
        QApplication sonda(argcSonda, argvSonda.data());
        fattore = FattoreSchermo();
    }
    if (fattore != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(fattore, 'g', 12));
}
