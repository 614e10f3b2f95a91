#pragma once

#include <QLineEdit>

// A single-line answer box. The answer is confirmed when Enter (Return or
// the keypad's Enter) is released: once per real release, never on the
// press and never on the key's auto-repeat. A release whose press happened
// elsewhere (say, Enter pressed on the menu button that opened this screen)
// confirms nothing.
class CasellaRisposta : public QLineEdit
{
    Q_OBJECT
public:
    explicit CasellaRisposta(QWidget *parent = nullptr);

signals:
    void InvioRilasciato();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_invioPremuto = false;
};
