#include "frame/GuardiaDoppioClic.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

GuardiaDoppioClic::GuardiaDoppioClic()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

GuardiaDoppioClic *GuardiaDoppioClic::Istanza()
{
    // One per application, made on first use and gone with the application.
    static QPointer<GuardiaDoppioClic> istanza;
    if (!istanza)
        istanza = new GuardiaDoppioClic;
    return istanza;
}

void GuardiaDoppioClic::Arma(QWidget *schermo, QWidget *origine)
{
    GuardiaDoppioClic *g = Istanza();
    g->m_schermo = schermo ? schermo->window() : nullptr;
    g->m_armataDal = g->m_ultimoClic;
    g->m_doveArmata = g->m_doveUltimoClic;
    // No click on the origin, none to guard against: the screen came by the
    // keyboard, or the program has just started.
    const QWidget *da = origine ? origine->window() : nullptr;
    g->m_armata = false;
    g->m_altraFinestra = da != g->m_schermo;
    for (const QPointer<QWidget> &w : std::as_const(g->m_finestreUltimoClic))
        if (da && w == da)
            g->m_armata = g->m_schermo != nullptr;
}

bool GuardiaDoppioClic::SulloSchermo(QObject *oggetto) const
{
    if (!m_schermo)
        return false;
    if (oggetto->isWidgetType())
        return static_cast<QWidget *>(oggetto)->window() == m_schermo;
    return oggetto->isWindowType() && oggetto == m_schermo->windowHandle();
}

bool GuardiaDoppioClic::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick && tipo != QEvent::MouseButtonRelease)
        return false;
    const auto *e = static_cast<QMouseEvent *>(evento);

    if (tipo == QEvent::MouseButtonRelease) {
        // The release of a dropped press goes the same way. A release is
        // seen twice, by the window and then by the widget under the mouse,
        // unless the first drops it.
        if ((m_rilasciDaScartare & e->button()) && SulloSchermo(oggetto)) {
            m_rilasciDaScartare &= ~int(e->button());
            return true;
        }
        Ricorda(oggetto, e);
        return false;
    }

    if (m_armata && SulloSchermo(oggetto)) {
        const QStyleHints *suggerimenti = QGuiApplication::styleHints();
        int intervallo = suggerimenti->mouseDoubleClickInterval();
        // A slow double click, the mouse resting where the first click was,
        // is still one gesture: it does not go on to a new screen.
        const QPointF spostamento = e->globalPosition() - m_doveArmata;
        if (m_altraFinestra && spostamento.manhattanLength() <= suggerimenti->mouseDoubleClickDistance())
            intervallo *= 2;
        // Signed: a clock that has wrapped round since the arming is well past it.
        const qint64 dopo = qint64(e->timestamp()) - qint64(m_armataDal);
        if (dopo >= 0 && dopo <= intervallo) {
            // A burst goes on: the next click is measured from this one.
            m_armataDal = e->timestamp();
            m_doveArmata = e->globalPosition();
            m_rilasciDaScartare |= int(e->button());
            return true;
        }
        m_armata = false;
    }
    // A press that passes ends any wait for a release that never came.
    m_rilasciDaScartare &= ~int(e->button());
    Ricorda(oggetto, e);
    return false;
}

void GuardiaDoppioClic::Ricorda(QObject *oggetto, const QMouseEvent *e)
{
    m_ultimoClic = e->timestamp();
    m_doveUltimoClic = e->globalPosition();
    // The widget under the mouse tells the window; the event on the window
    // itself comes first, and the widget's after it.
    if (!oggetto->isWidgetType())
        return;
    m_finestreUltimoClic.clear();
    for (QWidget *w = static_cast<QWidget *>(oggetto)->window(); w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        m_finestreUltimoClic << w;
}
