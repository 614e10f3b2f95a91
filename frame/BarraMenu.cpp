#include "frame/BarraMenu.h"

#include "core/Ingrandimento.h"
#include "frame/Caratteri.h"
#include "frame/StileBarraMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWindow>

BarraMenu::BarraMenu(QWidget *parent)
    : QMenuBar(parent)
{
    setNativeMenuBar(false);
    // The font and the height are the program's: the fitted start counts on
    // this height, and a font of the desktop's would make the bar taller.
    setFont(Caratteri::Comune());
    setFixedHeight(Ingrandimento::AltezzaBarraMenu);
    auto *stile = new StileBarraMenu;
    stile->setParent(this);
    setStyle(stile);
    if (parent) {
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), parent);
        connect(f10, &QShortcut::activated, this, &BarraMenu::ScambiaTastiera);
    }
    connect(qApp, &QApplication::focusChanged, this, &BarraMenu::Segui);
}

void BarraMenu::Segui(QWidget *prima, QWidget *ora)
{
    // The control to give the focus back to: the one the bar took it from.
    if (ora == this && prima && prima != this && prima->window() == window())
        m_precedente = prima;
    // While the bar has the keyboard, a click anywhere else on the screen
    // gives it back (Qt leaves it on the bar when the click lands on
    // something that takes no focus). The clicks are watched on the window
    // itself, which every mouse event of the screen goes through first: the
    // filters on the application are Qt's to add and remove for the bar.
    QWindow *finestra = ora == this ? window()->windowHandle() : nullptr;
    if (finestra != m_finestra) {
        if (m_finestra)
            m_finestra->removeEventFilter(this);
        m_finestra = finestra;
        if (finestra)
            finestra->installEventFilter(this);
    }
}

void BarraMenu::ScambiaTastiera()
{
    if (hasFocus()) {
        Lascia();
        return;
    }
    // As after Alt: the first item highlighted, the keyboard on the bar.
    // The highlight comes first, so that the bar never has the focus
    // without one.
    for (QAction *voce : actions())
        if (voce->isVisible() && voce->isEnabled() && !actionGeometry(voce).isNull()) {
            setActiveAction(voce);
            setFocus(Qt::MenuBarFocusReason);
            return;
        }
}

void BarraMenu::Lascia()
{
    // Escape ends the bar's keyboard navigation, and with it the highlight.
    QKeyEvent esci(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&esci);
    if (!hasFocus())
        return;
    if (m_precedente && m_precedente->isEnabled() && m_precedente->isVisible())
        m_precedente->setFocus(Qt::MenuBarFocusReason);
    else
        focusNextChild();
}

bool BarraMenu::event(QEvent *evento)
{
    const bool esito = QMenuBar::event(evento);
    switch (evento->type()) {
    case QEvent::KeyRelease:
        // Alt pressed and released on the bar gives the keyboard back,
        // however the bar took it. (The release of the Alt that took it
        // there comes here too, its press went to the control before.)
        if (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Alt && m_altSullaBarra && hasFocus())
            Lascia();
        m_altSullaBarra = false;
        break;
    case QEvent::FocusOut:
        m_altSullaBarra = false;
        // Losing the focus to another window (a message box, say) ends the
        // highlight; the screen's focus is then the control that had it,
        // for when the screen comes back.
        if (activeAction()) {
            QKeyEvent esci(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QMenuBar::keyPressEvent(&esci);
        }
        if (window()->focusWidget() == this && m_precedente && m_precedente->isEnabled())
            m_precedente->setFocus(Qt::MenuBarFocusReason);
        break;
    case QEvent::KeyPress:
        m_altSullaBarra = static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Alt;
        if (hasFocus() && !activeAction())
            Lascia();
        break;
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
        if (hasFocus() && !activeAction())
            Lascia();
        break;
    default:
        break;
    }
    return esito;
}

bool BarraMenu::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_finestra
        && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)) {
        const QPoint dove = static_cast<QMouseEvent *>(evento)->position().toPoint();
        QWidget *sotto = window()->childAt(dove);
        if (sotto != this && !isAncestorOf(sotto) && hasFocus())
            Lascia();
    }
    return QMenuBar::eventFilter(oggetto, evento);
}
