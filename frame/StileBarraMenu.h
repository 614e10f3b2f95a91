#pragma once

#include <QProxyStyle>

// The look of the application's style for the exercise screens' menu bar,
// with its keyboard navigation on whatever the desktop's style says: Alt
// takes the keyboard to the bar, so that a child who uses only the keyboard,
// or a screen reader, reaches "Azzera conteggio", "Informazioni" and "Esci".
class StileBarraMenu : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
