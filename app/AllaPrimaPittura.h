#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, as soon as a screen's first paint is done: work that
// must not hold up the first picture on screen, but had better be done
// before the child gets to it. The watcher is a child of the screen, so a
// screen closed before it was ever painted takes the action with it.
class AllaPrimaPittura : public QObject
{
    Q_OBJECT
public:
    AllaPrimaPittura(QWidget *schermo, std::function<void()> azione);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    std::function<void()> m_azione;
    bool m_dipinto = false;
};
