#pragma once

#include <QProxyStyle>

// The look of the application's style for the exercise screens' menu bar,
// without its keyboard navigation: Alt does not move the focus to the bar.
// The bar is worked with the mouse; the answer box keeps the focus, so that
// a stray Alt (or Alt, then a click on the screen, which Qt leaves with the
// focus on the bar and nothing highlighted) cannot swallow what the child
// types next.
class StileBarraMenu : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
