#include "exercises/form4/CellaForm4.h"

#include "frame/BordoNitido.h"
#include "frame/ColoraSfondo.h"

#include <QMouseEvent>
#include <QPainter>

CellaForm4::CellaForm4(int indice, QWidget *parent)
    : QLabel(parent)
    , m_indice(indice)
{
    setObjectName(QStringLiteral("Label4_%1").arg(indice));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    ImpostaColore(Qt::white);
}

void CellaForm4::ImpostaColore(const QColor &colore)
{
    ColoraSfondo(this, colore);
    // What a screen reader says of the cell, in step with what the child sees.
    setAccessibleDescription(colore == QColor(Qt::white) ? QStringLiteral("bianca") : QStringLiteral("colorata"));
}

QColor CellaForm4::Colore() const { return palette().color(QPalette::Window); }

void CellaForm4::paintEvent(QPaintEvent *)
{
    // The colour drawn one pixel past the cell, and the border: at a
    // fractional scale Qt clips a cell to its rounded place and size, which
    // may reach a device pixel beyond the rounded edge of a rectangle drawn
    // exactly on the cell; that pixel would keep the neighbour's colour (a
    // seam in the figure). What lies outside is clipped away.
    QPainter p(this);
    p.fillRect(rect().adjusted(-1, -1, 1, 1), Colore());
    BordoNitido::Disegna(p, rect(), palette().color(QPalette::WindowText));
}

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
