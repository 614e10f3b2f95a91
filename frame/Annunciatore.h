#pragma once

#include <QLabel>

// Speaks a sentence through the screen reader, whatever has the focus: a
// label a screen reader meets as a notification, shown anew with each
// sentence (a screen reader speaks a notification when it shows, also when
// the same words come twice) and never drawn, so the screen stays as it
// is. The one place that would give way to the toolkit's own announcement,
// where it has one.
class Annunciatore : public QLabel
{
    Q_OBJECT
public:
    explicit Annunciatore(QWidget *parent);

    void Annuncia(const QString &testo);

protected:
    void paintEvent(QPaintEvent *event) override;
};
