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

    QStringList Modali;

private:
    QTimer m_timer;
};
