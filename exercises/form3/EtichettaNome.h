#pragma once

#include "frame/EtichettaBianca.h"

#include <QFont>

// The label that shows a fraction's name: the question's white label, the
// text on one line and drawn as it is (its runs of blanks kept). The
// longest names are wider than the label at the designed size; rather than
// wrap or clip them, the label draws such a name in the largest point size
// that fits, and every name that fits in the designed size.
class EtichettaNome : public EtichettaBianca
{
    Q_OBJECT
public:
    EtichettaNome(const QRect &dove, QWidget *parent);

    void ImpostaNome(const QString &nome);

    // The designed font; font() is the one the current name is drawn in.
    QFont CarattereDisegno() const { return m_carattere; }
    // The room a name may take: the inside of the border, less a little air.
    int LarghezzaUtile() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Adatta();

    QFont m_carattere;
};
