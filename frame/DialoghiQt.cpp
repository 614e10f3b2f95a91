#include "frame/DialoghiQt.h"

#include "frame/AnelloDialogo.h"
#include "frame/GuardiaDoppioClic.h"
#include "frame/GuardiaTasti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {
int Mostra(QMessageBox::Icon icona, const QString &testo, QMessageBox::StandardButtons pulsanti,
           QMessageBox::StandardButton predefinito, bool righeIntere = false)
{
    const QPointer<QWidget> schermo = QApplication::activeWindow();
    QMessageBox box(icona, Dialoghi::Titolo(), testo, pulsanti, schermo);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(predefinito);
    if (auto *b = box.button(QMessageBox::Yes))
        b->setText(QStringLiteral("Sì"));
    if (auto *b = box.button(QMessageBox::No))
        b->setText(QStringLiteral("No"));
    if (auto *b = box.button(QMessageBox::Ok))
        b->setText(QStringLiteral("OK"));
    // The box's picture and its row of buttons, named for a screen reader.
    if (auto *figura = box.findChild<QWidget *>(QStringLiteral("qt_msgboxex_icon_label")))
        figura->setAccessibleName(icona == QMessageBox::Question  ? QStringLiteral("domanda")
                                  : icona == QMessageBox::Warning ? QStringLiteral("attenzione")
                                                                  : QStringLiteral("informazione"));
    // The row of buttons has no name: a screen reader would say it, and
    // its kind, in every box. The text is read as it would be said, without
    // the rules of punctuation that only the eye needs.
    // The text is for reading, not for selecting: a style whose box text the
    // mouse can select makes it take the focus too, and Qt 6.10 tells the
    // screen reader so; Orca then takes it for a control of the box, not its
    // text, and says the title and the buttons alone.
    if (auto *etichetta = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        etichetta->setAccessibleName(Dialoghi::TestoParlato(testo));
        etichetta->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // QMessageBox wraps a text wider than half the screen's width in logical
    // pixels, which display scaling shrinks (at 150 % a 1024-pixel screen is
    // 682 wide): lines that fit at 100 % would break. A label at least as
    // wide as its unwrapped text keeps each line whole, up to the box's
    // limit of the whole screen; where the text fits the half anyway, as at
    // 100 %, the box comes out as it was.
    if (righeIntere)
        if (auto *etichetta = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            box.ensurePolished();
            etichetta->setMinimumWidth(etichetta->sizeHint().width());
        }
    AnelloDialogo::Applica(box);
    // The box answers only what the child does once it can be seen: not
    // a key held down as it comes up (Enter that asked the question), nor
    // a second press or click that came quickly after the one that asked.
    GuardiaDoppioClic::Arma(&box, schermo);
    GuardiaTasti::ArmaFinestra(&box);
    const int risposta = box.exec();
    // The keyboard goes back to the screen under the box. A window manager
    // would see to it; on a bare X server nobody does, and what the child
    // typed next went nowhere.
    if (schermo && schermo->isVisible()) {
        schermo->activateWindow();
        // What closed the box, a click or a key still down, does not go on
        // to act on the screen that shows again: a double click on the
        // box's button would otherwise press what lies beneath it.
        GuardiaDoppioClic::Arma(schermo, &box);
        GuardiaTasti::ArmaFinestra(schermo);
    }
    return risposta;
}
}

bool DialoghiQt::ChiediSiNo(const QString &testo)
{
    return Mostra(QMessageBox::Question, testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void DialoghiQt::Informa(const QString &testo)
{
    Mostra(QMessageBox::Information, testo, QMessageBox::Ok, QMessageBox::Ok, true);
}

void DialoghiQt::Avvisa(const QString &testo) { Mostra(QMessageBox::Warning, testo, QMessageBox::Ok, QMessageBox::Ok); }
