/*
 * Lays out the name label and the fraction boxes, and ties them to one question object that lasts
 * as long as the screen. Each outcome the boxes signal goes to the exercise's flow, with the
 * written text put into words.
 */
#include "exercises/form3/Form3.h"

#include "core/Annunci.h"
#include "core/Twips.h"
#include "exercises/form3/EtichettaNome.h"
#include "frame/CasellaRisposta.h"
#include "frame/CaselleFrazione.h"

Form3::Form3(Ambiente &ambiente, QWidget *parent)
    : FormEsercizio(ambiente, Entrata::AllAttivazione, parent)
{
    setObjectName(QStringLiteral("Form3"));

    Label3 = new EtichettaNome(Twips::Rett(240, 480, 6375, 855), Area());
    Label3->setObjectName(QStringLiteral("Label3"));

    m_caselle = new CaselleFrazione(Area(), 2520, 1920, 3120, 2040, 3840, 2880);
    Text1 = m_caselle->Text1;
    Text2 = m_caselle->Text2;
    Line1 = m_caselle->Line1;
    // Asks for the name at each call, so a new question needs no new description.
    m_caselle->Descrivi([this] { return m_domanda.Parlata(); });
    // Handed over once: a new question restarts this same answer object in place.
    m_caselle->Segui(m_domanda.Risposta());
    connect(m_caselle, &CaselleFrazione::Risposta, this, [this](RispostaFrazione::Esito esito, const QString &scritto) {
        Flusso().Concludi(esito, Annunci::Scritta(scritto));
    });

    setAccessibleName(QStringLiteral("Le spartelle: dalle parole alla frazione"));
    Label3->setAccessibleDescription(QStringLiteral("domanda"));
}

void Form3::NuovaDomanda()
{
    // Comes first, since the background and the label are read from the question it draws.
    m_domanda.NuovaDomanda(Amb().caso);
    ImpostaSfondo(m_domanda.Sfondo);
    Label3->ImpostaNome(m_domanda.Nome());
}

QString Form3::DomandaParlata() const { return Annunci::ScriviNumeratore(m_domanda.Parlata()); }

QString Form3::Presentazione() const
{
    return QStringLiteral("%1: sei nel numeratore, scrivilo e premi Invio. %2")
        .arg(m_domanda.Parlata(), Annunci::ComeTornare());
}
