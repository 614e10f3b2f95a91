#include "frame/FormEsercizio.h"

#include "core/Dialoghi.h"
#include "core/PaletteSfondi.h"
#include "core/Twips.h"
#include "frame/AccessibileVolto.h"
#include "frame/Annunciatore.h"
#include "frame/BarraMenu.h"
#include "frame/ColoraSfondo.h"
#include "frame/GuardiaDoppioClic.h"
#include "frame/GuardiaTasti.h"
#include "frame/IconaNitida.h"
#include "frame/ImmagineIncorporata.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>

namespace {
QLabel *Icona(const QString &risorsa, const QString &nome, QWidget *parent)
{
    auto *l = new IconaNitida(parent);
    l->setObjectName(nome);
    l->setGeometry(Twips::Rett(7200, 360, 975, 855));
    l->setPixmap(ImmagineIncorporata(risorsa));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QLabel *Etichetta(const QString &testo, const QString &nome, const QRect &dove, double punti, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    l->setGeometry(dove);
    l->setFont(Twips::Grassetto("Arial", punti));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}
}

FormEsercizio::FormEsercizio(Ambiente &ambiente, Entrata entrata, QWidget *parent)
    : QMainWindow(parent, Qt::FramelessWindowHint)
    , m_ambiente(ambiente)
    , m_modoEntrata(entrata)
    , m_flusso(ambiente, *this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Dialoghi::Titolo());
    setWindowIcon(QIcon(ImmagineIncorporata(QStringLiteral(":/immagini/faccia_sorride.xpm"))));

    setMenuBar(new BarraMenu(this));
    MenuAzzera = menuBar()->addAction(QStringLiteral("Azzera conteggio        "));
    MenuInformazioni = menuBar()->addAction(QStringLiteral("Informazioni          "));
    mnuesci = menuBar()->addAction(QStringLiteral("Esci"));
    MenuAzzera->setObjectName(QStringLiteral("MenuAzzera"));
    MenuInformazioni->setObjectName(QStringLiteral("MenuInformazioni"));
    mnuesci->setObjectName(QStringLiteral("mnuesci"));
    // What each item does, for a screen reader that reads it with the item.
    MenuAzzera->setStatusTip(QStringLiteral("rimette a zero esatti ed errati"));
    MenuInformazioni->setStatusTip(QStringLiteral("chi ha fatto il programma"));
    mnuesci->setStatusTip(QStringLiteral("torna al menù degli esercizi"));
    connect(MenuAzzera, &QAction::triggered, this, [this] { m_flusso.AzzeraConteggio(); });
    connect(MenuInformazioni, &QAction::triggered, this, [this] { m_flusso.MostraInformazioni(); });
    connect(mnuesci, &QAction::triggered, this, [this] { m_flusso.ChiediRitorno(); });
    // Escape is the way back a child tries first: it asks as "Esci" does.
    // (On the menu bar Escape only leaves the bar.)
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { m_flusso.ChiediRitorno(); });

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("Area"));
    setCentralWidget(m_area);
    ImpostaSfondo(ColoreDaValore(0x00FFFF00));

    // The laughing face first, so that the sad one lies on top of it.
    ComandoIconaSi = Icona(QStringLiteral(":/immagini/faccia_ride.xpm"), QStringLiteral("ComandoIconaSi"), m_area);
    ComandoIconaNo = Icona(QStringLiteral(":/immagini/faccia_triste.xpm"), QStringLiteral("ComandoIconaNo"), m_area);
    Label1 = Etichetta(QStringLiteral("Esatti"), QStringLiteral("Label1"), Twips::Rett(6825, 1440, 735, 375), 12,
                       m_area);
    EtichettaEsatti = Etichetta(QString(), QStringLiteral("EtichettaEsatti"), Twips::Rett(7665, 1320, 975, 615), 18,
                                m_area);
    Label2 = Etichetta(QStringLiteral("Errati"), QStringLiteral("Label2"), Twips::Rett(6810, 1935, 735, 495), 12,
                       m_area);
    EtichettaErrati = Etichetta(QString(), QStringLiteral("EtichettaErrati"), Twips::Rett(7650, 1815, 855, 615), 18,
                                m_area);
    EtichettaAnnunci = new Annunciatore(m_area);
    EtichettaEsiti = new Annunciatore(m_area);
    EtichettaEsiti->setObjectName(QStringLiteral("AnnunciatoreEsiti"));

    // A screen reader reads the captions as they stand (the counts included)
    // and these names for what has no text of its own.
    menuBar()->setAccessibleName(QStringLiteral("comandi dell'esercizio"));
    m_area->setAccessibleName(QStringLiteral("esercizio"));
    ComandoIconaSi->setAccessibleName(QStringLiteral("faccia che ride: risposta giusta"));
    ComandoIconaNo->setAccessibleName(QStringLiteral("faccia triste: risposta sbagliata"));
    EtichettaEsatti->setAccessibleDescription(QStringLiteral("risposte esatte"));
    EtichettaErrati->setAccessibleDescription(QStringLiteral("risposte errate"));
    ComandoIconaSi->installEventFilter(this);
    ComandoIconaNo->installEventFilter(this);
    DescriviVolti();

    connect(&m_flusso, &FlussoEsercizio::MostraFaccia, this, &FormEsercizio::MostraVolto);
    connect(&m_flusso, &FlussoEsercizio::ScriviEsatti, EtichettaEsatti, &QLabel::setText);
    connect(&m_flusso, &FlussoEsercizio::ScriviErrati, EtichettaErrati, &QLabel::setText);
    connect(&m_flusso, &FlussoEsercizio::TornaAlMenu, this, &FormEsercizio::Finito);
    connect(&m_flusso, &FlussoEsercizio::Annuncia, EtichettaAnnunci, &Annunciatore::Annuncia);
    connect(&m_flusso, &FlussoEsercizio::AnnunciaSubito, EtichettaEsiti, &Annunciatore::AnnunciaSubito);
}

bool FormEsercizio::eventFilter(QObject *oggetto, QEvent *evento)
{
    if ((oggetto == ComandoIconaSi || oggetto == ComandoIconaNo)
        && (evento->type() == QEvent::ShowToParent || evento->type() == QEvent::HideToParent))
        DescriviVolti();
    return QMainWindow::eventFilter(oggetto, evento);
}

void FormEsercizio::DescriviVolti()
{
    // The sad face lies on top, so the laughing one shows only once the sad
    // one is hidden.
    const bool triste = !ComandoIconaNo->isHidden();
    const bool ride = !triste && !ComandoIconaSi->isHidden();
    ComandoIconaNo->setAccessibleDescription(triste ? QStringLiteral("si vede") : QStringLiteral("non si vede"));
    ComandoIconaSi->setAccessibleDescription(ride ? QStringLiteral("si vede") : QStringLiteral("non si vede"));
    // The laughing face under the sad one is there, but not to be read.
    AccessibileVolto::ImpostaCoperto(ComandoIconaSi, !ride);
}

bool FormEsercizio::Apri()
{
    if (m_modoEntrata == Entrata::AllaCreazione)
        m_flusso.Entra();
    return !m_flusso.Abbandonato();
}

bool FormEsercizio::event(QEvent *e)
{
    const bool esito = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate && m_modoEntrata == Entrata::AllAttivazione && !m_flusso.Entrato())
        m_flusso.Entra();
    return esito;
}

void FormEsercizio::closeEvent(QCloseEvent *evento)
{
    // Alt+F4 or the window manager's close: the same question as "Esci",
    // never the end of the program unasked. Asked once the close is over,
    // so that the answer's move to the menu does not close this screen
    // from inside its own close.
    if (evento->spontaneous() && !m_flusso.Abbandonato()) {
        evento->ignore();
        const auto chiedi = [this] { m_flusso.ChiediRitorno(); };
        QMetaObject::invokeMethod(this, chiedi, Qt::QueuedConnection);
        return;
    }
    QMainWindow::closeEvent(evento);
}

void FormEsercizio::MostraVolto(FlussoEsercizio::Faccia faccia)
{
    const bool ride = faccia == FlussoEsercizio::Faccia::Ride;
    ComandoIconaSi->setVisible(ride);
    ComandoIconaNo->setVisible(!ride);
}

void FormEsercizio::NuovaDomanda(Occasione occasione)
{
    NuovaDomanda();
    // A double click on the right answer must not answer the new question,
    // nor a key held down since.
    if (occasione == Occasione::DopoEsatta) {
        GuardiaDoppioClic::Arma(this, this);
        GuardiaTasti::Arma();
    }
}

void FormEsercizio::ImpostaSfondo(const QColor &colore) { ColoraSfondo(m_area, colore); }
