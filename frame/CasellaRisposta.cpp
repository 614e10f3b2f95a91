#include "frame/CasellaRisposta.h"

#include <QKeyEvent>

namespace {
bool EInvio(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
}

CasellaRisposta::CasellaRisposta(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CasellaRisposta::Svuota() { setText(QString()); }

void CasellaRisposta::keyPressEvent(QKeyEvent *event)
{
    if (EInvio(event)) {
        // Nothing happens on the press: the box answers on the release.
        if (!event->isAutoRepeat())
            m_invioPremuto = true;
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CasellaRisposta::keyReleaseEvent(QKeyEvent *event)
{
    if (EInvio(event)) {
        event->accept();
        if (event->isAutoRepeat() || !m_invioPremuto)
            return;
        m_invioPremuto = false;
        emit InvioRilasciato();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void CasellaRisposta::focusOutEvent(QFocusEvent *event)
{
    m_invioPremuto = false;
    QLineEdit::focusOutEvent(event);
}
