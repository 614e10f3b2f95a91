#pragma once

#include <QWidget>

class FonteCasuale;
class QLabel;
class Pulsante;

// The title screen: "Esercitazioni matematiche", "Spartelle" and the button
// "Avvio" with the cartoon figure, over a background drawn at random.
class FormAvvio : public QWidget
{
    Q_OBJECT
public:
    explicit FormAvvio(FonteCasuale &caso, QWidget *parent = nullptr);

    QLabel *Label2[2] = {nullptr, nullptr}; // 0: "Spartelle", 1: "Esercitazioni matematiche"
    Pulsante *BottoneAvvio = nullptr;

signals:
    void Avvio();
    // The window was asked to close from outside the program.
    void Esci();

protected:
    // Alt+F4 or the window manager's close: the program asks before it
    // ends, as the menu's "Esci" does.
    void closeEvent(QCloseEvent *evento) override;
};
