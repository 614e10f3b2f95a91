#include "exercises/form4/AccessibileCella.h"

#include "exercises/form4/CellaForm4.h"

namespace {
QAccessibleInterface *Fabbrica(const QString &classe, QObject *oggetto)
{
    if (classe == QLatin1String("CellaForm4") && oggetto && oggetto->isWidgetType())
        return new AccessibileCella(static_cast<CellaForm4 *>(oggetto));
    return nullptr;
}
}

AccessibileCella::AccessibileCella(CellaForm4 *cella)
    : QAccessibleWidget(cella, QAccessible::Button)
{
}

CellaForm4 *AccessibileCella::Cella() const { return static_cast<CellaForm4 *>(widget()); }

QString AccessibileCella::text(QAccessible::Text t) const
{
    // Worked out when asked: a name that changed would have to be announced
    // as changed, which some screen readers cannot take; the tick's change
    // is what they say.
    if (t == QAccessible::Name)
        return Cella()->NomeAccessibile();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibileCella::state() const
{
    // No tick: a screen reader would call a ticked cell «spuntata». Its
    // name says whether it is coloured.
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
}

QStringList AccessibileCella::actionNames() const
{
    return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
}

void AccessibileCella::doAction(const QString &azione)
{
    if ((azione == QAccessibleActionInterface::pressAction() || azione == QAccessibleActionInterface::toggleAction())
        && Cella()->isEnabled() && Cella()->isVisible())
        Cella()->Attiva();
    else
        QAccessibleWidget::doAction(azione);
}

void AccessibileCella::Registra()
{
    static const bool registrata = [] {
        QAccessible::installFactory(&Fabbrica);
        return true;
    }();
    (void)registrata;
}
