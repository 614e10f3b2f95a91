#pragma once

#include <QAccessibleWidget>

// How a screen reader meets a picture box: as a picture rather than an empty
// panel, with the name and the description its screen gives it.
class AccessibileImmagine : public QAccessibleWidget
{
public:
    explicit AccessibileImmagine(QWidget *riquadro);

    // Makes the frame's own kinds of widget known to Qt's accessibility
    // (picture boxes, the faces, and the Annunciatore's notifications); once is
    // enough, and calling it again does nothing.
    static void Registra();
};
