#pragma once

#include <QLabel>
#include <QPixmap>

// A picture box for the small built-in pictures (the faces): its picture is
// stretched to fill the box, pixel by pixel (nearest neighbour) at the
// screen's own pixels, so that an enlarged screen shows sharp edges and the
// pictures' own colours instead of a blur.
class IconaNitida : public QLabel
{
    Q_OBJECT
public:
    explicit IconaNitida(QWidget *parent = nullptr);

    // "originale" stretched to "dimensione" (logical pixels) at "rapporto"
    // device pixels to a logical one: each device pixel takes the colour of
    // the picture's pixel it falls in. A whole factor gives each picture
    // pixel the same square of device pixels.
    static QPixmap Ingrandita(const QPixmap &originale, const QSize &dimensione, qreal rapporto);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_ingrandita;
    qint64 m_chiave = 0;
};
