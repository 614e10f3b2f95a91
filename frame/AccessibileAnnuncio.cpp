#include "frame/AccessibileAnnuncio.h"

#include "frame/Annunciatore.h"

AccessibileAnnuncio::AccessibileAnnuncio(Annunciatore *annunciatore)
    : QAccessibleWidget(annunciatore, QAccessible::Notification)
{
}

QString AccessibileAnnuncio::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString testo = static_cast<const QLabel *>(widget())->text();
    // Before the first sentence it is hidden, and still has a name.
    return testo.isEmpty() ? QStringLiteral("annunci") : testo;
}
