#include "exercises/form1/Form1.h"

#include "core/Annunci.h"
#include "core/Twips.h"
#include "frame/LettoreSchermo.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QDir>
#include <QLabel>

Form1::Form1(Ambiente &ambiente, QWidget *parent)
    : FormEsercizio(ambiente, Entrata::AllaCreazione, parent)
{
    setObjectName(QStringLiteral("Form1"));

    Label3 = new QLabel(QStringLiteral("Questa unità è divisa in parti uguali?"), Area());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Twips::Rett(120, 960, 2055, 1575));
    Label3->setFont(Twips::Grassetto("Arial", 14.25));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);

    Image1 = new RiquadroImmagine(Area());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips::Rett(2280, 240, 4005, 4005));

    const QFont carattere = Twips::Grassetto("Arial", 20.25);
    Command1 = Pulsante::Crea(QStringLiteral("Command1"), QStringLiteral("sì"), Twips::Rett(1320, 4440, 1815, 1335),
                              carattere, Area());
    Command2 = Pulsante::Crea(QStringLiteral("Command2"), QStringLiteral("no"), Twips::Rett(4800, 4440, 1815, 1335),
                              carattere, Area());
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { Rispondi(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { Rispondi(false); });

    setAccessibleName(QStringLiteral("Le spartelle: scopri se l'unità è divisa in parti uguali"));
    Label3->setAccessibleDescription(QStringLiteral("domanda"));
    Image1->setAccessibleName(QStringLiteral("disegno"));
    Command1->setAccessibleDescription(Label3->text());
    Command2->setAccessibleDescription(Label3->text());
}

QString Form1::DomandaParlata() const { return QStringLiteral("scegli sì o no"); }

QString Form1::Presentazione() const
{
    // The window's name has told the exercise. Read aloud, the picture would
    // give the answer: a child who listens is told plainly that this one is
    // for the eyes, and which ones are for the ears.
    if (LettoreSchermo::Attivo())
        return Annunci::SoloDaGuardare() + QLatin1Char(' ') + Annunci::ComeTornare();
    return QStringLiteral("Guarda il disegno e scegli sì o no. ") + Annunci::ComeTornare();
}

void Form1::NuovaDomanda()
{
    const QDir cartella(Amb().cartella);
    const bool mostrata = m_domanda.NuovaDomanda(Amb().caso, [&](const QString &nomeFile) {
        // The note of a picture that does not show names only its folder:
        // the file's name would tell the answer.
        Image1->Carica(cartella.filePath(nomeFile), DomandaForm1::Cartella());
        return Image1->StatoImmagine() == RiquadroImmagine::Stato::Mostrata;
    });
    ImpostaSfondo(m_domanda.Sfondo);
    if (!mostrata)
        Flusso().Rinuncia(
            FigureMostrabili::Avviso(DomandaForm1::Cartella(), cartella.filePath(DomandaForm1::Cartella())));
}

void Form1::Rispondi(bool si) { Flusso().Concludi(m_domanda.Verifica(si), Annunci::Scelta(si)); }
