#include "frame/CaselleFrazione.h"

#include "frame/CasellaRisposta.h"
#include "frame/Linea.h"
#include "frame/Twips.h"

#include <QWidget>

namespace {
CasellaRisposta *Casella(const char *nome, int sinistra, int alto, QWidget *area)
{
    auto *c = new CasellaRisposta(area);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(Twips::Rett(sinistra, alto, 975, 735));
    c->setFont(Twips::Grassetto("MS Sans Serif", 24));
    return c;
}
}

CaselleFrazione::CaselleFrazione(QWidget *area, int sinistra, int altoNumeratore, int altoDenominatore, int xBarra1,
                                 int xBarra2, int yBarra)
    : QObject(area)
    , Text1(Casella("Text1", sinistra, altoNumeratore, area))
    , Text2(Casella("Text2", sinistra, altoDenominatore, area))
    , Line1(new Linea(xBarra1, xBarra2, yBarra, 5, area))
{
    Line1->setObjectName(QStringLiteral("Line1"));
    Text2->setEnabled(false);
    QWidget::setTabOrder(Text1, Text2);
    connect(Text1, &CasellaRisposta::InvioRilasciato, this, &CaselleFrazione::InvioNumeratore);
    connect(Text2, &CasellaRisposta::InvioRilasciato, this, &CaselleFrazione::InvioDenominatore);

    Text1->setAccessibleName(QStringLiteral("numeratore"));
    Text1->setAccessibleDescription(QStringLiteral("scrivi il numeratore e premi Invio"));
    Text2->setAccessibleName(QStringLiteral("denominatore"));
    Text2->setAccessibleDescription(QStringLiteral("scrivi il denominatore e premi Invio"));
}

void CaselleFrazione::Svuota(bool numeratoreAperto)
{
    Text1->Svuota();
    Text2->Svuota();
    Text1->setEnabled(numeratoreAperto);
    Text2->setEnabled(false);
    if (numeratoreAperto)
        Text1->setFocus();
}

void CaselleFrazione::ApriNumeratore()
{
    Text1->setEnabled(true);
    Text1->setFocus();
}

void CaselleFrazione::NumeratoreAccettato()
{
    Text1->setEnabled(false);
    Text2->setEnabled(true);
    Text2->setFocus();
}
