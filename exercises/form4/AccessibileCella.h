#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

class CellaForm4;

// How a screen reader meets a cell of a figure: a button named by its place
// in the figure and whether it is coloured, whose one action colours or
// clears it as a click does.
class AccessibileCella : public QAccessibleWidget
{
public:
    explicit AccessibileCella(CellaForm4 *cella);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &azione) override;

    // Makes the cells known to Qt's accessibility; once is enough, and
    // calling it again does nothing.
    static void Registra();

private:
    CellaForm4 *Cella() const;
};
