/*
 * Builds the title screen as a frameless window with controls at fixed places, and turns both the
 * button and a close request from the window system into signals. The screen opens and ends
 * nothing itself: whoever connects to Avvio and Esci decides what follows. A close called by the
 * program goes straight through.
 */
#include "app/FormAvvio.h"

#include "core/Dialoghi.h"
#include "core/Palette16.h"
#include "core/Twips.h"
#include "frame/ColoraSfondo.h"
#include "frame/ImmagineIncorporata.h"
#include "frame/Pulsante.h"

#include <QCloseEvent>

#include <QIcon>
#include <QLabel>

FormAvvio::FormAvvio(FonteCasuale &caso, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormAvvio"));
    // close() also deletes the screen, so it must be made with new and its pointer not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Dialoghi::Titolo());
    const QIcon figura(ImmagineIncorporata(QStringLiteral(":/immagini/figura.xpm")));
    setWindowIcon(figura);

    ColoraSfondo(this, SfondoCasuale(caso));

    Label2[1] = new QLabel(QStringLiteral("Esercitazioni matematiche"), this);
    Label2[1]->setObjectName(QStringLiteral("Label2_1"));
    Label2[1]->setGeometry(Twips::Rett(1920, 240, 4935, 855));
    Label2[1]->setFont(Twips::Grassetto("Arial", 18));
    Label2[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2[0] = new QLabel(QStringLiteral("Spartelle"), this);
    Label2[0]->setObjectName(QStringLiteral("Label2_0"));
    Label2[0]->setGeometry(Twips::Rett(420, 1155, 8310, 3135));
    Label2[0]->setFont(Twips::Grassetto("Arial", 72));
    Label2[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2[0]->setWordWrap(true);

    BottoneAvvio = Pulsante::Crea(QStringLiteral("BottoneAvvio"), QStringLiteral("Avvio"),
                                  Twips::Rett(2415, 4995, 4425, 1425), Twips::Grassetto("Arial", 24), this);
    BottoneAvvio->setIcon(figura);
    BottoneAvvio->setIconSize(QSize(32, 32));
    BottoneAvvio->setFocus();
    connect(BottoneAvvio, &QPushButton::clicked, this, &FormAvvio::Avvio);

    // For a screen reader; the labels and the button read their own captions.
    setAccessibleName(QStringLiteral("Le spartelle: schermata iniziale"));
    BottoneAvvio->setAccessibleDescription(QStringLiteral("apre il menù degli esercizi"));
}

void FormAvvio::closeEvent(QCloseEvent *evento)
{
    // Asked once the close is over: a Yes ends the program from outside it.
    if (evento->spontaneous()) {
        // Ignoring the event keeps the window open, so a No to the question leaves it as it was;
        // accepting would delete it through WA_DeleteOnClose.
        evento->ignore();
        QMetaObject::invokeMethod(this, &FormAvvio::Esci, Qt::QueuedConnection);
        return;
    }
    // A close() from code, as when the navigator moves on to the menu, is not spontaneous and asks
    // nothing.
    QWidget::closeEvent(evento);
}
