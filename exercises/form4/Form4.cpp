#include "exercises/form4/Form4.h"

#include "core/Annunci.h"
#include "core/Palette16.h"
#include "core/Twips.h"
#include "exercises/form4/CellaForm4.h"
#include "frame/Annunciatore.h"
#include "frame/CasellaRisposta.h"
#include "frame/CaselleFrazione.h"
#include "frame/ColoraSfondo.h"
#include "frame/EtichettaBianca.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <utility>

Form4::Form4(Ambiente &ambiente, QWidget *parent)
    : FormEsercizio(ambiente, Entrata::AllAttivazione, parent)
{
    setObjectName(QStringLiteral("Form4"));

    Label3 = new EtichettaBianca(Twips::Rett(240, 480, 6015, 855), Area());
    Label3->setObjectName(QStringLiteral("Label3"));

    // The frames keep the toolkit's own window colour: the background drawn
    // for each question is the window's, not theirs.
    for (int d = FigureForm4::PrimoDenominatore; d <= FigureForm4::UltimoDenominatore; ++d) {
        auto *cornice = new QGroupBox(Area());
        cornice->setObjectName(FigureForm4::NomeCornice(d));
        cornice->setGeometry(Twips::Rett(FigureForm4::PostoCornice()));
        ColoraSfondo(cornice, QApplication::palette().color(QPalette::Window));
        cornice->hide();
        m_cornici[static_cast<std::size_t>(d - FigureForm4::PrimoDenominatore)] = cornice;
    }
    // Made before the boxes and the button, so the figure comes first in
    // the order of Tab.
    for (int i = 0; i < FigureForm4::NumeroCelle; ++i) {
        auto *cella = new CellaForm4(i, Cornice(FigureForm4::DenominatoreDi(i)));
        cella->setGeometry(Twips::Rett(FigureForm4::PostoInTwips(i)));
        connect(cella, &CellaForm4::Cliccata, this, &Form4::ClicCella);
        connect(cella, &CellaForm4::Spostamento, this, &Form4::SpostaCella);
        Label4[static_cast<std::size_t>(i)] = cella;
    }

    m_caselle = new CaselleFrazione(Area(), 4920, 1440, 2640, 4440, 6240, 2400);
    Text1 = m_caselle->Text1;
    Text2 = m_caselle->Text2;
    Line1 = m_caselle->Line1;

    Command1 = Pulsante::Crea(QStringLiteral("Command1"), QStringLiteral("Conferma la parte colorata"),
                              Twips::Rett(4440, 3840, 1695, 735), Twips::Grassetto("MS Sans Serif", 8.25), Area());

    setTabOrder(Text2, Command1);

    connect(Command1, &QPushButton::clicked, this, &Form4::Conferma);
    m_caselle->Descrivi([this] { return m_domanda.Parlata(); });
    m_caselle->Segui(m_domanda.Risposta());
    connect(m_caselle, &CaselleFrazione::Risposta, this, [this](RispostaFrazione::Esito esito, const QString &scritto) {
        Flusso().Concludi(esito, Annunci::Scritta(scritto));
    });

    setAccessibleName(QStringLiteral("Le spartelle: colora la parte frazionaria"));
    Label3->setAccessibleDescription(QStringLiteral("domanda"));
    Command1->setAccessibleDescription(QStringLiteral("controlla quante caselle hai colorato"));
    // The arrows and a screen reader meet the cells of a figure row by row,
    // so they are numbered that way rather than by their index.
    for (int d = FigureForm4::PrimoDenominatore; d <= FigureForm4::UltimoDenominatore; ++d) {
        std::vector<int> celle = FigureForm4::Celle(d);
        std::sort(celle.begin(), celle.end(), [](int a, int b) {
            const QRect pa = FigureForm4::PostoInTwips(a), pb = FigureForm4::PostoInTwips(b);
            return std::make_pair(pa.top(), pa.left()) < std::make_pair(pb.top(), pb.left());
        });
        const int totale = static_cast<int>(celle.size());
        // Said once, as the focus comes into the figure.
        Cornice(d)->setAccessibleName(
            QStringLiteral("figura da colorare, %1 caselle: Spazio colora una casella, le frecce spostano")
                .arg(totale));
        for (int k = 0; k < totale; ++k)
            Label4[static_cast<std::size_t>(celle[static_cast<std::size_t>(k)])]->ImpostaPosto(k + 1, totale);
        m_ordine[static_cast<std::size_t>(d - FigureForm4::PrimoDenominatore)] = std::move(celle);
    }
}

const std::vector<int> &Form4::Ordine(int d) const
{
    return m_ordine[static_cast<std::size_t>(d - FigureForm4::PrimoDenominatore)];
}

void Form4::CellaDiTurno(int d, int indice)
{
    // A click never moves the focus to a cell, so no cell takes it but
    // from the keyboard (or the program).
    Label4[static_cast<std::size_t>(indice)]->setFocusPolicy(Qt::TabFocus);
    for (int i : Ordine(d))
        if (i != indice)
            Label4[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);
}

void Form4::SpostaCella(int indice, CellaForm4::Verso verso)
{
    const int d = FigureForm4::DenominatoreDi(indice);
    const std::vector<int> &ordine = Ordine(d);
    const auto dove = std::find(ordine.begin(), ordine.end(), indice);
    if (dove == ordine.end())
        return;
    std::ptrdiff_t k = dove - ordine.begin();
    const std::ptrdiff_t ultimo = static_cast<std::ptrdiff_t>(ordine.size()) - 1;
    switch (verso) {
    case CellaForm4::Verso::Precedente:
        k = std::max<std::ptrdiff_t>(0, k - 1);
        break;
    case CellaForm4::Verso::Successiva:
        k = std::min(ultimo, k + 1);
        break;
    case CellaForm4::Verso::Prima:
        k = 0;
        break;
    case CellaForm4::Verso::Ultima:
        k = ultimo;
        break;
    }
    const int arrivo = ordine[static_cast<std::size_t>(k)];
    if (arrivo == indice)
        return;
    // The focus first: the cell left behind gives up its place in the order
    // of Tab only once it has lost the focus.
    Label4[static_cast<std::size_t>(arrivo)]->setFocus(Qt::OtherFocusReason);
    CellaDiTurno(d, arrivo);
}

QGroupBox *Form4::Cornice(int d) const
{
    if (d < FigureForm4::PrimoDenominatore || d > FigureForm4::UltimoDenominatore)
        return nullptr;
    return m_cornici[static_cast<std::size_t>(d - FigureForm4::PrimoDenominatore)];
}

void Form4::NuovaDomanda()
{
    for (CellaForm4 *cella : Label4)
        cella->ImpostaColore(Palette16(DomandaForm4::Bianco));
    for (QGroupBox *cornice : m_cornici)
        cornice->hide();
    // Tab comes back to each figure at its first cell.
    for (int d = FigureForm4::PrimoDenominatore; d <= FigureForm4::UltimoDenominatore; ++d)
        CellaDiTurno(d, Ordine(d).front());
    // Empties and closes both boxes, then draws.
    m_domanda.NuovaDomanda(Amb().caso);
    ImpostaSfondo(m_domanda.Sfondo);

    // The name, its figure, then the name's last letter: all in this one
    // event, so only the finished name and figure are ever seen.
    const QString nome = m_domanda.Nome();
    Label3->setText(nome.left(nome.size() - 1));
    Cornice(m_domanda.Denominatore)->show();
    Label3->setText(Label3->text() + nome.right(1));

    // With both boxes closed the button is all that is left to press. The
    // question is announced; the button says only what it does.
    Command1->setFocus();
}

QString Form4::Presentazione() const
{
    return QStringLiteral("%1: colora le caselle con Spazio, poi premi Conferma. %2")
        .arg(m_domanda.Parlata(), Annunci::ComeTornare());
}

QString Form4::DomandaParlata() const
{
    return QStringLiteral("%1: colora la parte della figura e premi Conferma la parte colorata")
        .arg(m_domanda.Parlata());
}

void Form4::ClicCella(int indice)
{
    if (!m_domanda.Clic(indice, Amb().caso))
        return;
    CellaForm4 *cella = Label4[static_cast<std::size_t>(indice)];
    cella->ImpostaColore(Palette16(m_domanda.ColoreCella(indice)));
    // The new state, and how far the colouring has come.
    EtichettaEsiti->AnnunciaSubito(Annunci::Cella(cella->Colorata(), m_domanda.Colorati(), cella->Totale()));
}

void Form4::Conferma() { Flusso().Concludi(m_domanda.Conferma(), Annunci::Colorate(m_domanda.Colorati())); }
