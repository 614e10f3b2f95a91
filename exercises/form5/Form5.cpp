#include "exercises/form5/Form5.h"

#include "core/Annunci.h"
#include "core/FonteCasuale.h"
#include "core/LeggiNumero.h"
#include "core/Twips.h"
#include "frame/CasellaRisposta.h"
#include "frame/EtichettaBianca.h"

#include <QLabel>

Form5::Form5(Ambiente &ambiente, QWidget *parent)
    : FormEsercizio(ambiente, Entrata::AllAttivazione, parent)
{
    setObjectName(QStringLiteral("Form5"));

    Label3 = new EtichettaBianca(Twips::Rett(360, 2400, 4215, 975), Area());
    Label3->setObjectName(QStringLiteral("Label3"));

    Text1 = new CasellaRisposta(Area());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::Rett(4680, 2400, 1215, 975));
    Text1->setFont(Twips::Grassetto("MS Sans Serif", 24));
    Text1->setFocus();
    connect(Text1, &CasellaRisposta::InvioRilasciato, this, &Form5::Verifica);

    setAccessibleName(QStringLiteral("Le spartelle: trova la frazione di un numero"));
    Label3->setAccessibleDescription(QStringLiteral("domanda"));
    Text1->setAccessibleName(QStringLiteral("risultato"));
    Text1->setAccessibleDescription(QStringLiteral("scrivi il risultato e premi Invio"));
}

QString Form5::DomandaParlata() const { return Annunci::ScriviRisultato(m_domanda.Parlata()); }

QString Form5::Presentazione() const
{
    return QStringLiteral("%1: sei nel risultato, scrivilo e premi Invio. %2")
        .arg(m_domanda.Parlata(), Annunci::ComeTornare());
}

void Form5::NuovaDomanda()
{
    // Every question starts from a new seed, before the box is emptied and
    // the question drawn.
    Amb().caso.SeminaDallOrologio();
    Text1->Svuota();
    m_domanda.NuovaDomanda(Amb().caso);
    // A screen reader reads the question in words: the slash and the sign
    // of the screen's «3/5 di 40 = » it would read as symbols.
    Label3->setAccessibleName(m_domanda.Parlata());
    Label3->setText(m_domanda.Testo());
}

void Form5::Verifica()
{
    Flusso().Concludi(m_domanda.Verifica(LeggiNumero(Text1->text())), Annunci::Scritta(Text1->text()));
}
