#include "frame/CasellaRisposta.h"

#include "frame/AnelloFuoco.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
bool EInvio(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
}

CasellaRisposta::CasellaRisposta(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CasellaRisposta::Svuota() { setText(QString()); }

void CasellaRisposta::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // Inside the box's own edge, one pixel of the box's colour between: the
    // edge stays as drawn, and the frame reads as the box's, not a border.
    QPainter p(this);
    AnelloFuoco::Disegna(p, rect().adjusted(3, 3, -3, -3), AnelloFuoco::SfondoSotto(this),
                         palette().color(QPalette::Base));
}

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
