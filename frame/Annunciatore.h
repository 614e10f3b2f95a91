#pragma once

#include <QLabel>

// Speaks a sentence through the screen reader, whatever has the focus: a
// label a screen reader meets as a notification, shown anew with each
// sentence (a screen reader speaks a notification when it shows, also when
// the same words come twice) and never drawn, so the screen stays as it
// is. The one place that would give way to the toolkit's own announcement,
// where it has one.
//
// A screen reader speaks only for the active window, and the focus it
// reads when a window becomes active would cut a sentence short: a
// sentence waits until its window is active and the event that asked for
// it (the focus it moves included) is over. Of several sentences asked for
// within one event, the last is spoken.
class Annunciatore : public QLabel
{
    Q_OBJECT
public:
    explicit Annunciatore(QWidget *parent);

    void Annuncia(const QString &testo);
    // A sentence that must come before whatever the event goes on to
    // change: a screen reader tells every change in the order it hears of
    // them, and would otherwise say the focus moved and the next question
    // first. Spoken at once when its window is active; otherwise it waits,
    // as Annuncia does. A sentence shown anew before the screen reader has
    // come to the one before takes its place: what follows at once goes to
    // another Annunciatore.
    void AnnunciaSubito(const QString &testo);
    // The sentence that waits to be spoken, if any.
    QString InAttesa() const { return m_inAttesa; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Programma();
    void Mostra();

    QString m_inAttesa;
    bool m_programmato = false;
};
