/*
 * Sizes the pixmap cache from the primary screen's pixel ratio, taken as 1 when there is no
 * screen.
 */
#include "frame/CacheDisegni.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>

#include <algorithm>
#include <cmath>

void CacheDisegni::Limita()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    const double rapporto = schermo ? std::max(1.0, schermo->devicePixelRatio()) : 1.0;
    // A ratio of 1.5 gives 4608 kB; a ratio of 3 gives 18432, which the cap cuts to 10240.
    const double limite = std::ceil(LimiteKb * rapporto * rapporto);
    // Never above what Qt keeps by itself.
    QPixmapCache::setCacheLimit(int(std::min(limite, double(LimiteQtKb))));
}
