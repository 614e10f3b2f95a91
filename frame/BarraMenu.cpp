#include "frame/BarraMenu.h"

#include "core/Ingrandimento.h"
#include "frame/AccessibileVoceBarra.h"
#include "frame/Caratteri.h"
#include "frame/StileBarraMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWindow>

namespace {
// A key event as the window system reported it carries the key's time; the
// copy that Qt hands on late, once a screen reader has answered, has none.
bool DalSistema(const QEvent *evento) { return static_cast<const QKeyEvent *>(evento)->timestamp() != 0; }
}

BarraMenu::BarraMenu(QWidget *parent)
    : QMenuBar(parent)
{
    // Before any item is added: a screen reader hears each item's role and
    // what it does.
    AccessibileVoceBarra::Registra();
    setNativeMenuBar(false);
    // The font and the height are the program's: the fitted start counts on
    // this height, and a font of the desktop's would make the bar taller.
    setFont(Caratteri::Comune());
    setFixedHeight(Ingrandimento::AltezzaBarraMenu);
    auto *stile = new StileBarraMenu;
    stile->setParent(this);
    setStyle(stile);
    if (parent) {
        // Once per press: held down, F10 would flip the keyboard between
        // the bar and the screen at every repeat, and where it ended
        // would depend on how long it was held.
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), parent);
        f10->setAutoRepeat(false);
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
    case QEvent::ShortcutOverride:
        // Qt asks about a shortcut the moment a key goes down, before a
        // screen reader has heard of the key: with one running, the press
        // and the release themselves come only once it has answered (Qt
        // holds them back for it, up to 100 ms), and by then the release of
        // the Alt that took the keyboard here has already brought the bar
        // up, so that Alt's press reaches the bar too (Qt asks again as it
        // hands a held press on, without the time: that does not count).
        // Only an Alt that went down while the bar had the keyboard counts
        // as Alt on the bar.
        if (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Alt && DalSistema(evento) && hasFocus())
            ++m_altIniziateSullaBarra;
        break;
    case QEvent::KeyRelease:
        // Alt pressed and released on the bar gives the keyboard back,
        // however the bar took it. (The release of the Alt that took it
        // there comes here too, its press went to the control before, or
        // comes here late behind a screen reader.)
        if (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Alt && m_altSullaBarra && hasFocus())
            Lascia();
        m_altSullaBarra = false;
        break;
    case QEvent::FocusOut:
        m_altSullaBarra = false;
        m_altIniziateSullaBarra = 0;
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
        // The press of an Alt that went down here; any other key pressed
        // after it makes Alt a modifier, not a way out.
        m_altSullaBarra = false;
        if (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Alt && m_altIniziateSullaBarra > 0) {
            m_altSullaBarra = true;
            --m_altIniziateSullaBarra;
        }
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
    // Qt asks about a shortcut twice for a key that a screen reader held
    // back: for the window system's press, the moment the key goes down,
    // and again for the copy of the press it hands on late, which has lost
    // the press's time. Qt's own watch on Alt (the filter here) hears only
    // the first: the second would start the watch again, and the held
    // release after it would take the keyboard off the bar just after Alt
    // brought it there, or bring it back just after Alt sent it away.
    if (evento->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Alt
        && !DalSistema(evento))
        return false;
    if (oggetto == m_finestra
        && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)) {
        const QPoint dove = static_cast<QMouseEvent *>(evento)->position().toPoint();
        QWidget *sotto = window()->childAt(dove);
        if (sotto != this && !isAncestorOf(sotto) && hasFocus())
            Lascia();
    }
    return QMenuBar::eventFilter(oggetto, evento);
}
