#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWindow>

// The menu bar of an exercise screen, always inside the window (never a
// desktop's global menu), worked with the mouse and with the keyboard: Alt
// (pressed and released) or F10 highlights the first item, Left and Right
// move, Enter or Space chooses, Escape leaves. However the bar is left (an
// item chosen, Escape, F10 again, a click elsewhere on the screen, the
// highlight taken away by the mouse, the screen coming back after a message
// box) the focus goes back to the control that had it, so that what the
// child types next lands there: the bar never keeps the keyboard with
// nothing highlighted. A screen reader that answers each key late changes
// none of this.
class BarraMenu : public QMenuBar
{
    Q_OBJECT
public:
    explicit BarraMenu(QWidget *parent = nullptr);

    // F10: the bar takes the keyboard as after Alt, or gives it back.
    void ScambiaTastiera();

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Lascia();
    void Segui(QWidget *prima, QWidget *ora);

    QPointer<QWidget> m_precedente;
    QPointer<QWindow> m_finestra;
    // How many times Alt went down while the bar had the keyboard, whose
    // presses have not come yet.
    int m_altIniziateSullaBarra = 0;
    // The press that came was that Alt's, and no other key since.
    bool m_altSullaBarra = false;
};
