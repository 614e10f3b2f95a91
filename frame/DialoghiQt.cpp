#include "frame/DialoghiQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {
int Mostra(QMessageBox::Icon icona, const QString &testo, QMessageBox::StandardButtons pulsanti,
           QMessageBox::StandardButton predefinito)
{
    QMessageBox box(icona, Dialoghi::Titolo(), testo, pulsanti, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(predefinito);
    if (auto *b = box.button(QMessageBox::Yes))
        b->setText(QStringLiteral("Sì"));
    if (auto *b = box.button(QMessageBox::No))
        b->setText(QStringLiteral("No"));
    if (auto *b = box.button(QMessageBox::Ok))
        b->setText(QStringLiteral("OK"));
    return box.exec();
}
}

bool DialoghiQt::ChiediSiNo(const QString &testo)
{
    return Mostra(QMessageBox::Question, testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void DialoghiQt::Informa(const QString &testo)
{
    Mostra(QMessageBox::Information, testo, QMessageBox::Ok, QMessageBox::Ok);
}

void DialoghiQt::Avvisa(const QString &testo)
{
    Mostra(QMessageBox::Warning, testo, QMessageBox::Ok, QMessageBox::Ok);
}
