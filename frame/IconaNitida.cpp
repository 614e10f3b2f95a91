/*
 * Paints the label's picture from a kept enlargement, so a repaint with the same picture, box and
 * pixel density only draws it again.
 */
#include "frame/IconaNitida.h"

#include <QImage>
#include <QPainter>

IconaNitida::IconaNitida(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
}

QPixmap IconaNitida::Ingrandita(const QPixmap &originale, const QSize &dimensione, qreal rapporto)
{
    if (originale.isNull() || dimensione.isEmpty())
        return QPixmap();
    // Rounded to whole device pixels: 33 logical pixels at 1.25 make 41.25, so 41.
    const QSize pixel(qRound(dimensione.width() * rapporto), qRound(dimensione.height() * rapporto));
    QPixmap ingrandita = QPixmap::fromImage(
        originale.toImage().scaled(pixel, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Without the ratio those 41 pixels would count as 41 logical ones and overflow the box.
    ingrandita.setDevicePixelRatio(rapporto);
    return ingrandita;
}

void IconaNitida::paintEvent(QPaintEvent *)
{
    const QPixmap originale = pixmap();
    const QRect dove = contentsRect();
    if (originale.isNull() || dove.isEmpty())
        return;
    // Enlarged once for the box's size and pixel density, again only when
    // either or the picture changes.
    const qreal rapporto = devicePixelRatioF();
    // The size is rounded back before comparing: 41 / 1.25 = 32.8 gives 33 again, so fractional
    // densities still reuse the enlargement.
    if (m_chiave != originale.cacheKey() || m_ingrandita.devicePixelRatio() != rapporto
        || m_ingrandita.deviceIndependentSize().toSize() != dove.size()) {
        m_ingrandita = Ingrandita(originale, dove.size(), rapporto);
        m_chiave = originale.cacheKey();
    }
    QPainter p(this);
    p.drawPixmap(dove.topLeft(), m_ingrandita);
}
