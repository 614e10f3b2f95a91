#pragma once

#include <QAccessible>

// Qt's link to the screen reader comes up by itself, a moment after the
// program starts, and Qt tells the reader that a window has become active
// only as it happens and only once the link is up. On a busy or slow
// machine the title screen is often active by then: the reader, never told,
// says nothing until the child presses a key. When the link comes up with a
// window already active, the reader is told again.
//
// Qt passes that on for an object in the role of a window only. A screen
// made of a plain QWidget has the role of a mere area, even standing alone
// as a window: as a window it gets the role of one, as a QMainWindow has.
class AttivazioneTardiva : public QAccessible::ActivationObserver
{
public:
    // Where the events go: to the screen reader, or to a test's record.
    using Racconto = void (*)(QAccessibleEvent *);

    // Once, before the first window is made.
    static void Installa(Racconto racconta = &QAccessible::updateAccessibility);

    void accessibilityActiveChanged(bool attiva) override;

    ~AttivazioneTardiva() override;
    AttivazioneTardiva(const AttivazioneTardiva &) = delete;
    AttivazioneTardiva &operator=(const AttivazioneTardiva &) = delete;

private:
    explicit AttivazioneTardiva(Racconto racconta);
    void DiAttiva() const;

    Racconto m_racconta;
};
