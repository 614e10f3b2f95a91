#include "exercises/form2/Form2.h"

#include "frame/CasellaRisposta.h"
#include "frame/Dialoghi.h"
#include "frame/LeggiNumero.h"
#include "frame/Linea.h"
#include "frame/RiquadroImmagine.h"
#include "frame/Twips.h"

Form2::Form2(Ambiente &ambiente, Navigazione &navigazione, QWidget *parent)
    : FormEsercizio(ambiente, navigazione, Entrata::AllAttivazione, parent)
{
    setObjectName(QStringLiteral("Form2"));

    Image1 = new RiquadroImmagine(Area());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips::Rett(240, 120, 4005, 4005));

    const auto casella = [this](const char *nome, const QRect &dove) {
        auto *c = new CasellaRisposta(Area());
        c->setObjectName(QString::fromLatin1(nome));
        c->setGeometry(dove);
        c->setFont(Twips::Grassetto("MS Sans Serif", 24));
        return c;
    };
    Text1 = casella("Text1", Twips::Rett(5160, 1320, 975, 735));
    Line1 = new Linea(4680, 6480, 2280, 5, Area());
    Line1->setObjectName(QStringLiteral("Line1"));
    Text2 = casella("Text2", Twips::Rett(5160, 2520, 975, 735));
    Text2->setEnabled(false);
    setTabOrder(Text1, Text2);

    connect(Text1, &CasellaRisposta::InvioRilasciato, this, &Form2::VerificaNumeratore);
    connect(Text2, &CasellaRisposta::InvioRilasciato, this, &Form2::VerificaDenominatore);
}

bool Form2::Preparazione()
{
    if (m_domanda.PreparaLista(Amb().cartella))
        return true;
    Amb().dialoghi.Avvisa(m_domanda.Lista().Errore());
    return false;
}

void Form2::NuovaDomanda()
{
    Text1->clear();
    Text2->clear();
    Text1->setEnabled(true);
    Text2->setEnabled(false);
    Text1->setFocus();
    m_domanda.NuovaDomanda(Amb().caso);
    ImpostaSfondo(m_domanda.Sfondo);
    Image1->Carica(m_domanda.Percorso(Amb().cartella), m_domanda.NomeFile());
}

void Form2::VerificaNumeratore()
{
    if (!m_domanda.VerificaNumeratore(LeggiNumero(Text1->text()))) {
        SequenzaErrata();
        return;
    }
    Text1->setEnabled(false);
    Text2->setEnabled(true);
    Text2->setFocus();
}

void Form2::VerificaDenominatore()
{
    if (m_domanda.VerificaDenominatore(LeggiNumero(Text2->text())))
        SequenzaEsatta();
    else
        SequenzaErrata();
}
