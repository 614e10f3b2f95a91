#pragma once

#include <QAccessibleWidget>

class Annunciatore;

// How a screen reader meets the Annunciatore: a notification whose name is
// the sentence it shows.
class AccessibileAnnuncio : public QAccessibleWidget
{
public:
    explicit AccessibileAnnuncio(Annunciatore *annunciatore);

    QString text(QAccessible::Text t) const override;
};
