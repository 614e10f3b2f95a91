#include "frame/CaselleFrazione.h"

#include "core/Annunci.h"
#include "core/LeggiNumero.h"
#include "core/Twips.h"
#include "frame/CasellaRisposta.h"
#include "frame/Linea.h"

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
    connect(Text1, &CasellaRisposta::InvioRilasciato, this, [this] {
        if (m_risposta)
            emit Risposta(m_risposta->InvioNumeratore(LeggiNumero(Text1->text())), Text1->text());
    });
    connect(Text2, &CasellaRisposta::InvioRilasciato, this, [this] {
        if (m_risposta)
            emit Risposta(m_risposta->InvioDenominatore(LeggiNumero(Text2->text())), Text2->text());
    });

    Text1->setAccessibleName(QStringLiteral("numeratore"));
    Text1->setAccessibleDescription(QStringLiteral("scrivi il numeratore e premi Invio"));
    Text2->setAccessibleName(QStringLiteral("denominatore"));
    Text2->setAccessibleDescription(QStringLiteral("scrivi il denominatore e premi Invio"));
}

void CaselleFrazione::Segui(RispostaFrazione &risposta)
{
    m_risposta = &risposta;
    risposta.Osserva([this](RispostaFrazione::Passo passo) { Applica(passo); });
}

void CaselleFrazione::Descrivi(std::function<QString()> domanda) { m_domanda = std::move(domanda); }

void CaselleFrazione::Applica(RispostaFrazione::Passo passo)
{
    // The numerator's box says only what to type: the question it comes
    // with is announced, on entry and after a right answer, and a screen
    // reader would say it a second time with the box. The denominator's box
    // tells it again, since nothing else is said as the focus moves there.
    // A screen reader says a description that changes under the focus: the
    // box that has it now is told the new question only once the focus has
    // left it.
    const QString domanda = m_domanda ? m_domanda() : QString();
    const auto descrivi = [&](bool ancheColFuoco) {
        if (!m_domanda)
            return;
        if (ancheColFuoco || !Text2->hasFocus())
            Text2->setAccessibleDescription(Annunci::ScriviDenominatore(domanda));
    };
    // The box the focus goes to already tells the question when it takes it.
    descrivi(false);
    // The numerator's box first: closing a box that has the focus moves the
    // focus on, and the box opened last takes it back.
    if (passo == RispostaFrazione::Passo::Svuota) {
        Text1->Svuota();
        Text2->Svuota();
    }
    Text1->setEnabled(m_risposta->NumeratoreAperto());
    Text2->setEnabled(m_risposta->DenominatoreAperto());
    switch (passo) {
    case RispostaFrazione::Passo::Svuota:
    case RispostaFrazione::Passo::ApriNumeratore:
        if (m_risposta->NumeratoreAperto())
            Text1->setFocus();
        break;
    case RispostaFrazione::Passo::AccettaNumeratore:
        Text2->setFocus();
        break;
    }
    // The box the focus left, and the one that kept it (the question it
    // says then is the first telling of it).
    descrivi(true);
}
