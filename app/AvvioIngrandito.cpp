#include "app/AvvioIngrandito.h"

#include "app/SchermoPiattaforma.h"
#include "core/Ingrandimento.h"
#include "core/Twips.h"

#include <QApplication>
#include <QByteArray>
#include <QScreen>

#include <vector>

namespace {
// The exercise screens put their menu bar, of a fixed height, above the
// designed area.
QSize AreaDaRiempire() { return Twips::AreaDisegnata() + QSize(0, Ingrandimento::AltezzaBarraMenu); }
}

double AvvioIngrandito::FattoreSchermo()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return 1.0;
    return Ingrandimento::Fattore(schermo->availableGeometry().size(), AreaDaRiempire());
}

void AvvioIngrandito::Prepara(int argc, char **argv)
{
    // The factor is measured against the platform's own scale, which the
    // plain start uses; one left in the environment would only distort it.
    qunsetenv("QT_SCALE_FACTOR");
    double fattore = 1.0;
    if (const auto area = SchermoPiattaforma::AreaDisponibile(argc, argv)) {
        fattore = Ingrandimento::FattoreMassimizzato(area->pixel, area->rapporto, AreaDaRiempire());
    } else {
        // Only Qt can say what it will show: a short-lived application asks it.
        int argcSonda = argc;
        std::vector<char *> argvSonda(argv, argv + argc);
        argvSonda.push_back(nullptr);
        QApplication sonda(argcSonda, argvSonda.data());
        fattore = FattoreSchermo();
    }
    if (fattore != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(fattore, 'g', 12));
}
