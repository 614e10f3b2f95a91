#include "exercises/form3/Form3.h"

#include "exercises/form3/EtichettaNome.h"
#include "frame/CasellaRisposta.h"
#include "frame/LeggiNumero.h"
#include "frame/Linea.h"
#include "frame/Twips.h"

namespace {
CasellaRisposta *Casella(const QString &nome, int alto, QWidget *parent)
{
    auto *c = new CasellaRisposta(parent);
    c->setObjectName(nome);
    c->setGeometry(Twips::Rett(2520, alto, 975, 735));
    c->setFont(Twips::Grassetto("MS Sans Serif", 24));
    return c;
}
}

Form3::Form3(Ambiente &ambiente, Navigazione &navigazione, QWidget *parent)
    : FormEsercizio(ambiente, navigazione, Entrata::AllAttivazione, parent)
{
    setObjectName(QStringLiteral("Form3"));

    Label3 = new EtichettaNome(Twips::Grassetto("MS Sans Serif", 24), Area());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Twips::Rett(240, 480, 6375, 855));

    Text1 = Casella(QStringLiteral("Text1"), 1920, Area());
    Text2 = Casella(QStringLiteral("Text2"), 3120, Area());
    setTabOrder(Text1, Text2);

    Line1 = new Linea(2040, 3840, 2880, 5, Area());
    Line1->setObjectName(QStringLiteral("Line1"));

    connect(Text1, &CasellaRisposta::InvioRilasciato, this, &Form3::VerificaNumeratore);
    connect(Text2, &CasellaRisposta::InvioRilasciato, this, &Form3::VerificaDenominatore);
}

void Form3::NuovaDomanda()
{
    Text1->clear();
    Text2->clear();
    Text1->setEnabled(true);
    Text2->setEnabled(false);
    Text1->setFocus();
    m_domanda.NuovaDomanda(Amb().caso);
    ImpostaSfondo(m_domanda.Sfondo);
    Label3->ImpostaNome(m_domanda.Nome());
}

void Form3::VerificaNumeratore()
{
    switch (m_domanda.InvioNumeratore(LeggiNumero(Text1->text()))) {
    case DomandaForm3::Esito::Errato:
        SequenzaErrata();
        break;
    case DomandaForm3::Esito::Avanzato:
        // The accepted numerator stays on show, dimmed.
        Text1->setEnabled(false);
        Text2->setEnabled(true);
        Text2->setFocus();
        break;
    default:
        break;
    }
}

void Form3::VerificaDenominatore()
{
    switch (m_domanda.InvioDenominatore(LeggiNumero(Text2->text()))) {
    case DomandaForm3::Esito::Errato:
        SequenzaErrata();
        break;
    case DomandaForm3::Esito::Esatto:
        SequenzaEsatta();
        break;
    default:
        break;
    }
}
