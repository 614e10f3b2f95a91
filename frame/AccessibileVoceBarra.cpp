/*
 * Presents an action of the menu bar to Qt's accessibility as a menu item that can be pressed. The
 * factory accepts only actions whose parent is a BarraMenu, and the interface then reads place,
 * state and text live from the bar and the action. It owns neither of them: both are held by
 * QPointer, so the methods test them before use.
 */
#include "frame/AccessibileVoceBarra.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {
QAccessibleInterface *Fabbrica(const QString &classe, QObject *oggetto)
{
    // The bar's items are the actions it made for its captions, which it
    // owns.
    if (classe != QLatin1String("QAction") || !oggetto)
        return nullptr;
    auto *voce = static_cast<QAction *>(oggetto);
    QObject *barra = voce->parent();
    // Other actions are left to Qt. The cast to QMenuBar below relies on this check by class name.
    if (!barra || !barra->inherits("BarraMenu"))
        return nullptr;
    return new AccessibileVoceBarra(static_cast<QMenuBar *>(barra), voce);
}
}

AccessibileVoceBarra::AccessibileVoceBarra(QMenuBar *barra, QAction *voce)
    : m_barra(barra)
    , m_voce(voce)
{
}

void AccessibileVoceBarra::Registra()
{
    static const bool registrata = [] {
        QAccessible::installFactory(&Fabbrica);
        return true;
    }();
    (void)registrata;
}

// A QPointer turns null when its object is destroyed, so an interface that outlives the bar or the
// action reports itself invalid.
bool AccessibileVoceBarra::isValid() const { return m_barra && m_voce; }

QObject *AccessibileVoceBarra::object() const { return m_voce; }

QWindow *AccessibileVoceBarra::window() const { return m_barra ? m_barra->window()->windowHandle() : nullptr; }

QAccessibleInterface *AccessibileVoceBarra::parent() const { return QAccessible::queryAccessibleInterface(m_barra); }

// An item is a leaf: no children, so no index and no child at any point.
QAccessibleInterface *AccessibileVoceBarra::child(int) const { return nullptr; }

int AccessibileVoceBarra::childCount() const { return 0; }

int AccessibileVoceBarra::indexOfChild(const QAccessibleInterface *) const { return -1; }

QAccessibleInterface *AccessibileVoceBarra::childAt(int, int) const { return nullptr; }

QRect AccessibileVoceBarra::rect() const
{
    if (!isValid())
        return {};
    const QRect dove = m_barra->actionGeometry(m_voce);
    // actionGeometry answers in the bar's own coordinates, while accessibility wants the screen's,
    // so the rectangle is moved by the bar's origin on the screen.
    return dove.translated(m_barra->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role AccessibileVoceBarra::role() const { return QAccessible::MenuItem; }

QAccessible::State AccessibileVoceBarra::state() const
{
    // As Qt's own items: the highlighted item is the focused one, which is
    // what a screen reader follows along the bar.
    QAccessible::State s;
    if (!isValid())
        return s;
    // An item shown on a hidden bar counts as invisible too.
    if (!m_barra->isVisible() || !m_voce->isVisible())
        s.invisible = true;
    if (m_barra->activeAction() == m_voce)
        s.focused = true;
    if (m_barra->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, m_barra))
        s.hotTracked = true;
    if (!m_voce->isEnabled())
        s.disabled = true;
    return s;
}

QString AccessibileVoceBarra::text(QAccessible::Text t) const
{
    if (!m_voce)
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_voce->text().trimmed();
    case QAccessible::Description:
        return m_voce->statusTip();
    default:
        return {};
    }
}

void AccessibileVoceBarra::setText(QAccessible::Text, const QString &) { }

void *AccessibileVoceBarra::interface_cast(QAccessible::InterfaceType t)
{
    // The explicit cast matters because the class has two bases: through a void pointer the caller
    // must receive the address of the action part, which is not that of the whole object.
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList AccessibileVoceBarra::actionNames() const { return {pressAction()}; }

void AccessibileVoceBarra::doAction(const QString &actionName)
{
    // Press is the one action offered, so another name does nothing. Triggering the action runs
    // whatever is connected to it, as choosing the item on the bar does.
    if (actionName == pressAction() && m_voce && m_voce->isEnabled())
        m_voce->trigger();
}

QStringList AccessibileVoceBarra::keyBindingsForAction(const QString &) const { return {}; }
