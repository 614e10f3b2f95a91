#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for any real modal window, which no test should meet unawares:
// such a window is recorded in Modali and closed, so the test fails in its
// check of Modali instead of hanging.
class GuardiaModali : public QObject
{
    Q_OBJECT
public:
    GuardiaModali();

    // Held by a test while it answers a real box it opened on purpose: a
    // tick of the guard that falls meanwhile, as it will on a loaded
    // machine, must not close that box under the test.
    class Permesso
    {
    public:
        explicit Permesso(GuardiaModali &guardia)
            : m_guardia(guardia)
        {
            ++m_guardia.m_permessi;
        }
        ~Permesso() { --m_guardia.m_permessi; }
        Permesso(const Permesso &) = delete;
        Permesso &operator=(const Permesso &) = delete;

    private:
        GuardiaModali &m_guardia;
    };

    QStringList Modali;

private:
    QTimer m_timer;
    int m_permessi = 0;
};
