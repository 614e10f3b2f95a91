/*
 * Polls five times a second for an active modal window, notes its title and dismisses it, unless a
 * Permesso is held at that tick.
 */
#include "GuardiaModali.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

GuardiaModali::GuardiaModali()
{
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_permessi > 0)
            return;
        if (QWidget *m = QApplication::activeModalWidget()) {
            Modali << m->windowTitle();
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
        }
    });
    m_timer.start();
}
