#include "frame/Pulsante.h"

#include "frame/AnelloFuoco.h"
#include "frame/IconaNitida.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

Pulsante::Pulsante(const QString &testo, QWidget *parent)
    : QPushButton(testo, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

Pulsante *Pulsante::Crea(const QString &nome, const QString &testo, const QRect &dove, const QFont &carattere,
                         QWidget *parent)
{
    auto *b = new Pulsante(testo, parent);
    b->setObjectName(nome);
    b->setGeometry(dove);
    b->setFont(carattere);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QSize Pulsante::sizeHint() const { return size(); }

void Pulsante::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString testo = opt.text;
    const QIcon icona = opt.icon;
    // The bevel and focus frame from the style; caption and picture are ours,
    // since the style would neither wrap the caption nor put the picture on top.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 2, -2, -2);
    if (isDown() || isChecked())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));

    const QIcon::Mode modo = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    if (!icona.isNull()) {
        const QSize lato = iconSize();
        const QFontMetrics fm(font());
        const int altezzaTesto = fm.boundingRect(area, Qt::AlignHCenter | Qt::TextWordWrap, testo).height();
        const int spazio = 2;
        const int inizio = area.top() + qMax(0, (area.height() - lato.height() - spazio - altezzaTesto) / 2);
        const QRect quadro(area.left() + (area.width() - lato.width()) / 2, inizio, lato.width(), lato.height());
        // The picture at its designed size, enlarged pixel by pixel to the
        // screen's pixels: the icon's own scaling would blur it.
        const QPixmap originale = icona.pixmap(lato, 1.0, modo);
        p.drawPixmap(quadro.topLeft(), IconaNitida::Ingrandita(originale, lato, devicePixelRatioF()));
        area.setTop(quadro.bottom() + 1 + spazio);
        area.setHeight(altezzaTesto);
    }
    const QColor inchiostro = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              QPalette::ButtonText);
    p.setPen(inchiostro);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, testo);

    // A thick frame along the button's edge shows clearly which one Enter
    // or the space bar would press, whatever background the screen has
    // taken; the style's own hint is too faint on most themes.
    m_anelloDipinto = ConAnello();
    if (m_anelloDipinto)
        AnelloFuoco::Disegna(p, rect(), AnelloFuoco::SfondoSotto(this), palette().color(QPalette::Button));
}

bool Pulsante::ConAnello() const
{
    if (hasFocus())
        return true;
    // Before any window of the program has been active: the one about to be.
    return m_maiAttiva && !QApplication::activeWindow() && window()->focusWidget() == this;
}

void Pulsante::focusInEvent(QFocusEvent *event)
{
    // The window's activation gives the focus to the button already drawn
    // with its frame: nothing changes on screen. (The button is never an
    // auto-default one, so the push button's own handling does nothing else
    // than ask for that paint.)
    if (m_anelloDipinto && event->reason() == Qt::ActiveWindowFocusReason) {
        event->accept();
        return;
    }
    QPushButton::focusInEvent(event);
}

bool Pulsante::event(QEvent *event)
{
    // The window passes its activation on to each of its controls.
    // The focus comes just after, to the window's focus control: should it
    // have moved since the paint, the frame goes.
    if (event->type() == QEvent::WindowActivate && m_maiAttiva) {
        m_maiAttiva = false;
        if (m_anelloDipinto != (window()->focusWidget() == this))
            update();
    }
    return QPushButton::event(event);
}

void Pulsante::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
