#include "exercises/form4/CellaForm4.h"

#include <QMouseEvent>

CellaForm4::CellaForm4(int indice, QWidget *parent)
    : QLabel(parent)
    , m_indice(indice)
{
    setObjectName(QStringLiteral("Label4_%1").arg(indice));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    ImpostaColore(Qt::white);
}

void CellaForm4::ImpostaColore(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    setPalette(p);
    // What a screen reader says of the cell, in step with what the child sees.
    setAccessibleDescription(colore == QColor(Qt::white) ? QStringLiteral("bianca") : QStringLiteral("colorata"));
}

QColor CellaForm4::Colore() const { return palette().color(QPalette::Window); }

void CellaForm4::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_premuta = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CellaForm4::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_premuta) {
        m_premuta = false;
        event->accept();
        // A press dragged off the cell and let go elsewhere is no click.
        if (rect().contains(event->position().toPoint()))
            emit Cliccata(m_indice);
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
