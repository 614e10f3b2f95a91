/*
 * Builds the menu as a frameless window of fixed buttons and reports each press by a signal:
 * Scelto with the exercise number, or Esci. The screen neither opens an exercise nor ends the
 * program; the receiver of the signals does. A close request from the window system is turned into
 * Esci as well, while a close() from code is carried out.
 */
#include "app/FormMenu.h"

#include "core/Dialoghi.h"
#include "core/Palette16.h"
#include "core/Twips.h"
#include "frame/ColoraSfondo.h"
#include "frame/Pulsante.h"

#include <QCloseEvent>

FormMenu::FormMenu(FonteCasuale &caso, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Dialoghi::Titolo());

    ColoraSfondo(this, SfondoCasuale(caso));

    // The buttons differ only in name, caption, place and font size; the window is their parent
    // and deletes them with itself.
    const auto crea = [this](const char *nome, const QString &testo, const QRect &dove, double punti) {
        return Pulsante::Crea(QString::fromLatin1(nome), testo, dove, Twips::Grassetto("Arial", punti), this);
    };
    Command6 = crea("Command6", QStringLiteral("scopri se l'unità è divisa in parti uguali"),
                    Twips::Rett(480, 240, 3240, 840), 11.25);
    Command2 = crea("Command2", QStringLiteral("osserva il disegno e scrivi la frazione"),
                    Twips::Rett(480, 1320, 3240, 840), 11.25);
    Command3 = crea("Command3", QStringLiteral("dalle parole alla frazione"), Twips::Rett(480, 2400, 3240, 840), 11.25);
    Command4 = crea("Command4", QStringLiteral("colora la parte frazionaria"), Twips::Rett(480, 3600, 3240, 840),
                    11.25);
    Command5 = crea("Command5", QStringLiteral("trova la frazione di un numero"), Twips::Rett(3960, 240, 3240, 840),
                    11.25);
    Command1 = crea("Command1", QStringLiteral("Esci"), Twips::Rett(3000, 5640, 3255, 735), 18);

    // Tab goes from Esci to exercises 1 to 5 and round again. Each call puts its second button
    // right after its first, so the calls must stay in this order.
    setTabOrder(Command1, Command6);
    setTabOrder(Command6, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    Command1->setFocus();

    // The number counts, not the button's name: Command6 sends 1, which the navigator turns into
    // index 0 of its factories.
    connect(Command6, &QPushButton::clicked, this, [this] { emit Scelto(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { emit Scelto(2); });
    connect(Command3, &QPushButton::clicked, this, [this] { emit Scelto(3); });
    connect(Command4, &QPushButton::clicked, this, [this] { emit Scelto(4); });
    connect(Command5, &QPushButton::clicked, this, [this] { emit Scelto(5); });
    connect(Command1, &QPushButton::clicked, this, &FormMenu::Esci);

    // For a screen reader; the buttons read their own captions.
    setAccessibleName(QStringLiteral("Le spartelle: menù"));
    for (Pulsante *b : {Command6, Command2, Command3, Command4, Command5})
        b->setAccessibleDescription(QStringLiteral("apre l'esercizio"));
    Command1->setAccessibleDescription(QStringLiteral("esce dal programma"));
}

void FormMenu::closeEvent(QCloseEvent *evento)
{
    // Asked once the close is over: a Yes ends the program from outside it.
    if (evento->spontaneous()) {
        // The menu must outlive the request, since the answer may be No.
        evento->ignore();
        QMetaObject::invokeMethod(this, &FormMenu::Esci, Qt::QueuedConnection);
        return;
    }
    // Reached when the navigator closes the menu after showing the next screen.
    QWidget::closeEvent(evento);
}
