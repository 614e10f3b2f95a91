#pragma once

class QWidget;

// The way back from an exercise screen: show the menu, then close the screen.
class Navigazione
{
public:
    virtual ~Navigazione() = default;
    virtual void VaiAlMenu(QWidget *daChiudere) = 0;
};
