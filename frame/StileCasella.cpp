/*
 * Shrinks the line edit panel's rectangle by one pixel at fractional scale factors before the
 * wrapped style draws it.
 */
#include "frame/StileCasella.h"

#include <QStyleOptionFrame>
#include <QWidget>

#include <cmath>
#include <memory>

void StileCasella::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // The panel draws the frame itself, from the same rectangle.
    if (element == PE_PanelLineEdit && widget && option) {
        const qreal rapporto = widget->devicePixelRatioF();
        // The tolerance absorbs rounding: 2.0 goes straight through, 1.25 is 0.25 off and takes
        // the inset.
        if (std::abs(rapporto - std::round(rapporto)) > 1e-9) {
            std::unique_ptr<QStyleOption> dentro;
            // Copied as a plain QStyleOption, a frame option would lose its line width.
            if (const auto *cornice = qstyleoption_cast<const QStyleOptionFrame *>(option))
                dentro = std::make_unique<QStyleOptionFrame>(*cornice);
            else
                dentro = std::make_unique<QStyleOption>(*option);
            dentro->rect.adjust(0, 0, -1, -1);
            QProxyStyle::drawPrimitive(element, dentro.get(), painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
