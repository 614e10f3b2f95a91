#pragma once

#include <QObject>

class QMessageBox;

// The program's focus frame (AnelloFuoco) on the buttons of a message box,
// drawn over what the style drew, so that «Sì», «No» and «OK» show the
// keyboard's button as clearly as every other control: the style's own
// hint is a thin line that barely stands out.
class AnelloDialogo : public QObject
{
public:
    // Frames every button "box" holds; the frame goes with the box.
    static void Applica(QMessageBox &box);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    using QObject::QObject;
};
