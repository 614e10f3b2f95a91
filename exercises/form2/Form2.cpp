/*
 * Shows a drawing and takes its fraction in two boxes. Preparazione reads the list that gives the
 * fractions; NuovaDomanda then has the question object draw until a drawing shows. What is typed
 * is judged by that object's RispostaFrazione, which the boxes follow, and the outcome is passed
 * on to the exercise flow.
 */
#include "exercises/form2/Form2.h"

#include "core/Annunci.h"
#include "core/Twips.h"
#include "frame/CasellaRisposta.h"
#include "frame/CaselleFrazione.h"
#include "frame/LettoreSchermo.h"
#include "frame/RiquadroImmagine.h"

#include <QDir>

Form2::Form2(Ambiente &ambiente, QWidget *parent)
    : FormEsercizio(ambiente, Entrata::AllAttivazione, parent)
{
    setObjectName(QStringLiteral("Form2"));

    Image1 = new RiquadroImmagine(Area());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips::Rett(240, 120, 4005, 4005));

    m_caselle = new CaselleFrazione(Area(), 5160, 1320, 2520, 4680, 6480, 2280);
    // The boxes and the line belong to m_caselle; these members are only shortcuts to them.
    Text1 = m_caselle->Text1;
    Line1 = m_caselle->Line1;
    Text2 = m_caselle->Text2;
    // The boxes say only what to type: a drawing told in words would give
    // its fraction away.
    m_caselle->Descrivi([] { return QString(); });
    // Ties the boxes to the answer held by m_domanda, so that its Ricomincia, called for each new
    // question, empties and reopens them.
    m_caselle->Segui(m_domanda.Risposta());
    // The outcome arrives already decided; the typed text serves only for what is announced.
    connect(m_caselle, &CaselleFrazione::Risposta, this, [this](RispostaFrazione::Esito esito, const QString &scritto) {
        Flusso().Concludi(esito, Annunci::Scritta(scritto));
    });

    setAccessibleName(QStringLiteral("Le spartelle: osserva il disegno e scrivi la frazione"));
    Image1->setAccessibleName(QStringLiteral("disegno"));
}

QString Form2::DomandaParlata() const { return Annunci::ScriviNumeratore(QString()); }

QString Form2::Presentazione() const
{
    // As on the first exercise: the drawing is for the eyes, and a child
    // who listens is told so once, with where to go instead.
    const QString dove = QStringLiteral("Sei nel numeratore.");
    if (LettoreSchermo::Attivo())
        return Annunci::SoloDaGuardare() + QLatin1Char(' ') + dove + QLatin1Char(' ') + Annunci::ComeTornare();
    return dove + QLatin1Char(' ') + Annunci::ComeTornare();
}

std::optional<QString> Form2::Preparazione()
{
    // No value means the screen can run; otherwise the list's own error becomes the warning to the
    // child.
    if (m_domanda.PreparaLista(Amb().cartella))
        return std::nullopt;
    return m_domanda.Lista().Errore();
}

void Form2::NuovaDomanda()
{
    const QDir cartella(Amb().cartella);
    const bool mostrato = m_domanda.NuovaDomanda(Amb().caso, [&](const QString &nomeFile) {
        // The state is read right after loading, and false makes the question draw another. Unlike
        // on the first exercise, the whole file name may be given: a drawing's number does not
        // tell its fraction.
        Image1->Carica(cartella.filePath(nomeFile), nomeFile);
        return Image1->StatoImmagine() == RiquadroImmagine::Stato::Mostrata;
    });
    // Set even when no drawing shows, since the colour is drawn before the drawings are tried.
    ImpostaSfondo(m_domanda.Sfondo);
    if (!mostrato)
        Flusso().Rinuncia(
            FigureMostrabili::Avviso(DomandaForm2::Cartella(), cartella.filePath(DomandaForm2::Cartella())));
}
