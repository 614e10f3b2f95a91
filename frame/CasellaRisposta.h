#pragma once

#include <QLineEdit>

// A single-line answer box. The answer is confirmed when Enter (Return or
// the keypad's Enter) is released: once per real release, never on the
// press and never on the key's auto-repeat. A release whose press happened
// elsewhere (say, Enter pressed on the menu button that opened this screen)
// confirms nothing. While it has the focus a thick frame inside its edge,
// coloured to stand out from the box and the screen around it, shows it.
class CasellaRisposta : public QLineEdit
{
    Q_OBJECT
public:
    explicit CasellaRisposta(QWidget *parent = nullptr);

    // Empties the box for a new question and forgets its editing history:
    // QLineEdit::clear() is itself an edit that Ctrl+Z undoes, so the last
    // answer could be brought back into the new question's box, and the
    // history would grow with every question of a long visit.
    void Svuota();

signals:
    void InvioRilasciato();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_invioPremuto = false;
};
