#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenuBar;

// How a screen reader meets an item of an exercise screen's menu bar: a
// menu item, named by its caption without the blanks that only widen it on
// the bar, and described by what choosing it does (the action's status
// tip), so that «Esci» says it goes back to the menu. Qt's own menu items
// give a screen reader no description at all.
class AccessibileVoceBarra : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibileVoceBarra(QMenuBar *barra, QAction *voce);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes the items of every BarraMenu known to Qt's accessibility; once
    // is enough, and calling it again does nothing. It must come before
    // the first item is asked about: Qt keeps the first answer.
    static void Registra();

private:
    QPointer<QMenuBar> m_barra;
    QPointer<QAction> m_voce;
};
