/*
 * Installs one factory that gives three kinds of widget their own accessible interface, chosen by
 * class name.
 */
#include "frame/AccessibileImmagine.h"

#include "frame/AccessibileAnnuncio.h"
#include "frame/AccessibileVolto.h"
#include "frame/Annunciatore.h"

#include <QWidget>

namespace {
// Qt asks with the object's class name and then with those of its base classes; null leaves the
// object to the other factories.
QAccessibleInterface *Fabbrica(const QString &classe, QObject *oggetto)
{
    if (classe == QLatin1String("RiquadroImmagine") && oggetto && oggetto->isWidgetType())
        return new AccessibileImmagine(static_cast<QWidget *>(oggetto));
    if (classe == QLatin1String("IconaNitida") && oggetto && oggetto->isWidgetType())
        return new AccessibileVolto(static_cast<QWidget *>(oggetto));
    if (classe == QLatin1String("Annunciatore") && oggetto && oggetto->isWidgetType())
        return new AccessibileAnnuncio(static_cast<Annunciatore *>(oggetto));
    return nullptr;
}
}

AccessibileImmagine::AccessibileImmagine(QWidget *riquadro)
    : QAccessibleWidget(riquadro, QAccessible::Graphic)
{
}

void AccessibileImmagine::Registra()
{
    // The initialiser of a local static runs once, so later calls do not install the factory
    // again.
    static const bool registrata = [] {
        QAccessible::installFactory(&Fabbrica);
        return true;
    }();
    (void)registrata;
}
