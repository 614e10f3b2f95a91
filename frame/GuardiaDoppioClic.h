#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWidget;

// Keeps the second click of a double click off whatever the first one
// brought up. Once a screen is armed (it has just been opened, or it has
// just shown a new question, because of a click on the screen named as the
// origin), mouse presses on it within the platform's double-click interval
// of that click are dropped, each with its release. A burst of clicks acts
// once: a click within the interval of the last dropped one is dropped too.
// A slow double click (a second click where the first was, the mouse not
// moved past the double-click distance, within twice the interval) does not
// reach a new screen either. Keys pass: a child typing fast loses nothing.
// Times are the events' own timestamps, so a screen that is slow to open
// does not stretch the interval, and a click made well after the interval
// counts even when it waited in the queue.
class GuardiaDoppioClic : public QObject
{
    Q_OBJECT
public:
    // Arms the guard for "schermo" when the mouse event seen last was a
    // click on "origine" (or on a message box of it): the click that brought
    // "schermo" up. "origine" may be "schermo" itself (a new question) or a
    // message box that has just closed over it. A screen that came up by the
    // keyboard, or by the program itself, is not armed. Only one screen is
    // armed at a time: there is only one open.
    static void Arma(QWidget *schermo, QWidget *origine);

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    GuardiaDoppioClic();
    static GuardiaDoppioClic *Istanza();
    bool SulloSchermo(QObject *oggetto) const;
    void Ricorda(QObject *oggetto, const QMouseEvent *e);

    QPointer<QWidget> m_schermo;
    // Timestamp of the last mouse press or release, and the arming's.
    quint64 m_ultimoClic = 0;
    quint64 m_armataDal = 0;
    // Where those clicks fell, in the screen's coordinates.
    QPointF m_doveUltimoClic;
    QPointF m_doveArmata;
    // Armed by a click on another window than the armed one (a new screen,
    // or a message box that closed over it), not by a new question.
    bool m_altraFinestra = false;
    // The window the last click fell on, and the windows it belongs to (a
    // message box belongs to its screen), as they were then: a box is gone
    // by the time its answer opens a screen.
    QList<QPointer<QWidget>> m_finestreUltimoClic;
    bool m_armata = false;
    // Buttons whose press was dropped: their release is dropped too.
    int m_rilasciDaScartare = 0;
};
