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
};
