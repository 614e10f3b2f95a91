#include "exercises/form4/CellaForm4.h"

#include "exercises/form4/AccessibileCella.h"
#include "frame/AnelloFuoco.h"
#include "frame/BordoNitido.h"
#include "frame/ColoraSfondo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The keys that colour or clear the cell: the space bar, as on a button, and
// Enter, which a child tries first.
bool AttivaCella(int tasto) { return tasto == Qt::Key_Space || tasto == Qt::Key_Return || tasto == Qt::Key_Enter; }
}

CellaForm4::CellaForm4(int indice, QWidget *parent)
    : QLabel(parent)
    , m_indice(indice)
{
    AccessibileCella::Registra();
    setObjectName(QStringLiteral("Label4_%1").arg(indice));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Only a click, never the focus: the figure's screen chooses the one
    // cell of a figure that Tab reaches.
    setFocusPolicy(Qt::NoFocus);
    ImpostaColore(Qt::white);
}

void CellaForm4::ImpostaColore(const QColor &colore) { ColoraSfondo(this, colore); }

QColor CellaForm4::Colore() const { return palette().color(QPalette::Window); }

bool CellaForm4::Colorata() const { return Colore() != QColor(Qt::white); }

void CellaForm4::ImpostaPosto(int posto, int totale)
{
    m_posto = posto;
    m_totale = totale;
}

QString CellaForm4::NomeAccessibile() const
{
    return QStringLiteral("casella %1 di %2, %3")
        .arg(m_posto)
        .arg(m_totale)
        .arg(Colorata() ? QStringLiteral("colorata") : QStringLiteral("non colorata"));
}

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
    // The keyboard's cell: a frame over the colour, one pixel of the colour
    // left between it and the border, so that the border still shows and
    // neighbouring cells still read as one figure.
    if (hasFocus())
        AnelloFuoco::Disegna(p, rect().adjusted(2, 2, -2, -2), AnelloFuoco::SfondoSotto(this), Colore());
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

void CellaForm4::keyPressEvent(QKeyEvent *event)
{
    const bool modificatori = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (AttivaCella(event->key()) && !modificatori) {
        // The press only arms the cell, its repeats do nothing: the release
        // colours it, once.
        if (!event->isAutoRepeat())
            m_spazioPremuto = true;
        event->accept();
        return;
    }
    static const struct
    {
        int tasto;
        Verso verso;
    } frecce[] = {
        {Qt::Key_Left, Verso::Precedente}, {Qt::Key_Up, Verso::Precedente}, {Qt::Key_Right, Verso::Successiva},
        {Qt::Key_Down, Verso::Successiva}, {Qt::Key_Home, Verso::Prima},    {Qt::Key_End, Verso::Ultima},
    };
    if (!modificatori)
        for (const auto &f : frecce)
            if (event->key() == f.tasto) {
                event->accept();
                emit Spostamento(m_indice, f.verso);
                return;
            }
    QLabel::keyPressEvent(event);
}

void CellaForm4::keyReleaseEvent(QKeyEvent *event)
{
    if (AttivaCella(event->key()) && !event->isAutoRepeat()) {
        event->accept();
        // Only a space bar that went down here: one pressed elsewhere (on
        // the button that showed this question, say) colours nothing.
        if (m_spazioPremuto) {
            m_spazioPremuto = false;
            emit Cliccata(m_indice);
        }
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void CellaForm4::focusInEvent(QFocusEvent *event)
{
    m_spazioPremuto = false;
    update();
    QLabel::focusInEvent(event);
}

void CellaForm4::focusOutEvent(QFocusEvent *event)
{
    m_spazioPremuto = false;
    update();
    QLabel::focusOutEvent(event);
}
