/*
 * Overrides two points of the wrapped style, Alt navigation and the look of the focused bar's
 * selected item, and passes everything else on unchanged.
 */
#include "frame/StileBarraMenu.h"

#include "frame/AnelloFuoco.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

int StileBarraMenu::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void StileBarraMenu::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // Without the focus on the bar, a selected item keeps the style's own look.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected))
        if (const auto *voce = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // The caller's option is const, so the sunken state goes on a copy. The item is drawn
            // before its frame, or its background could cover it.
            QStyleOptionMenuItem evidenziata(*voce);
            evidenziata.state |= State_Sunken;
            QProxyStyle::drawControl(element, &evidenziata, painter, widget);
            // And framed as every control with the keyboard is, thinly: the
            // bar is low, and its caption must stay clear.
            AnelloFuoco::Disegna(*painter, voce->rect, voce->palette.color(QPalette::Window),
                                 voce->palette.color(QPalette::Highlight), AnelloFuoco::SpessoreMinimo);
            return;
        }
    QProxyStyle::drawControl(element, option, painter, widget);
}
