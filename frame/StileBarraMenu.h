#pragma once

#include <QProxyStyle>

// The look of the application's style for the exercise screens' menu bar,
// with its keyboard navigation on whatever the desktop's style says: Alt
// takes the keyboard to the bar, so that a child who uses only the keyboard,
// or a screen reader, reaches "Azzera conteggio", "Informazioni" and "Esci".
// While the bar has the keyboard its chosen item is drawn highlighted, as
// an item whose menu is open, inside a frame that stands out from the item
// and the bar: some styles (Fusion) draw nothing otherwise, and the child
// could not see where the arrows had gone.
class StileBarraMenu : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
