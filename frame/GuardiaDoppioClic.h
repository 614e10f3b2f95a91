#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the second click of a double click off whatever the first one
// brought up. Once a screen is armed (it has just been opened, or it has
// just shown a new question), mouse presses on it within the platform's
// double-click interval of the last mouse event before the arming are
// dropped, each with its release. Keys pass: a child typing fast loses
// nothing. Times are the events' own timestamps, so a screen that is slow to
// open does not stretch the interval, and a click made well after the
// interval counts even when it waited in the queue.
class GuardiaDoppioClic : public QObject
{
    Q_OBJECT
public:
    // Arms the guard for "schermo" from the mouse event seen last. Only one
    // screen is armed at a time: there is only one open.
    static void Arma(QWidget *schermo);

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    GuardiaDoppioClic();
    static GuardiaDoppioClic *Istanza();
    bool SulloSchermo(QObject *oggetto) const;
    void Ricorda(unsigned long timestamp);

    QPointer<QWidget> m_schermo;
    // Timestamp of the last mouse press or release, and the arming's.
    unsigned long m_ultimoClic = 0;
    unsigned long m_armataDal = 0;
    bool m_clicVisto = false;
    bool m_armata = false;
    // Buttons whose press was dropped: their release is dropped too.
    int m_rilasciDaScartare = 0;
};
