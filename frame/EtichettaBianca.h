#pragma once

#include <QLabel>

// The question's label: opaque white with a thin single border, its plain
// text centred in "MS Sans Serif" 24 pt bold, whatever the window's colour.
class EtichettaBianca : public QLabel
{
    Q_OBJECT
public:
    EtichettaBianca(const QRect &dove, QWidget *parent);

protected:
    // The border is drawn again so that it shows whole at any scale.
    void paintEvent(QPaintEvent *event) override;
};
