#pragma once

#include <QWidget>

class FonteCasuale;
class Pulsante;

// The main menu: five exercise buttons and "Esci", over a background drawn
// anew every time the menu is made. "Esci" holds the focus when it opens.
class FormMenu : public QWidget
{
    Q_OBJECT
public:
    explicit FormMenu(FonteCasuale &caso, QWidget *parent = nullptr);

    Pulsante *Command6 = nullptr; // exercise 1
    Pulsante *Command2 = nullptr; // exercise 2
    Pulsante *Command3 = nullptr; // exercise 3
    Pulsante *Command4 = nullptr; // exercise 4
    Pulsante *Command5 = nullptr; // exercise 5
    Pulsante *Command1 = nullptr; // "Esci"

signals:
    // An exercise button: 1 to 5 in the order of the exercises.
    void Scelto(int esercizio);
    void Esci();

protected:
    // Alt+F4 or the window manager's close asks as "Esci" does (Esci).
    void closeEvent(QCloseEvent *evento) override;
};
