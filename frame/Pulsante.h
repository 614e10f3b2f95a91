#pragma once

#include <QPushButton>

// A push button as the screens were designed: its caption breaks into lines
// inside the button, a picture (when it has one) stands above the caption,
// and Enter presses it as the space bar does. Enter held down clicks once:
// the key's auto-repeat is ignored, so that holding Enter on one screen does
// not go on pressing buttons on the next.
class Pulsante : public QPushButton
{
    Q_OBJECT
public:
    explicit Pulsante(const QString &testo, QWidget *parent = nullptr);

    // A button as a screen places it: named, at its place in pixels, its
    // caption in that font, taking the focus from the keyboard and the mouse.
    static Pulsante *Crea(const QString &nome, const QString &testo, const QRect &dove, const QFont &carattere,
                          QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Whether the focus frame goes on the button: it has the focus, or it
    // will have it as its window, not yet ever active, becomes the active
    // one. The program's first window is painted before the X server makes
    // it active; with the frame in that first paint, the activation has
    // nothing to paint again.
    bool ConAnello() const;

    bool m_maiAttiva = true;
    bool m_anelloDipinto = false;
};
