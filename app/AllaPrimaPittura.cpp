#include "app/AllaPrimaPittura.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AllaPrimaPittura::AllaPrimaPittura(QWidget *schermo, std::function<void()> azione)
    : QObject(schermo)
    , m_azione(std::move(azione))
{
    schermo->installEventFilter(this);
}

bool AllaPrimaPittura::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::Paint && !m_dipinto) {
        m_dipinto = true;
        oggetto->removeEventFilter(this);
        // The paint in progress reaches the screen before the event loop
        // comes round to this.
        QTimer::singleShot(0, this, [this] {
            const auto azione = std::move(m_azione);
            deleteLater();
            azione();
        });
    }
    return QObject::eventFilter(oggetto, evento);
}
