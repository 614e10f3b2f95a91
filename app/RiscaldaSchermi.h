#pragma once

#include "app/Navigatore.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <vector>

// Pays, while the child looks at the title screen, what the first entry of
// each exercise screen would otherwise pay on top of every later one: Qt
// loads fonts at new sizes, draws their glyphs, sets up the menu bar and the
// answer boxes, and loads the JPEG reader, the first time each is used. Each
// screen is made and drawn once, hidden, and closed at once: it is never
// entered, so it draws no question, touches no count and reads no file. One
// screen per turn of the event loop, so that a click meanwhile waits for one
// screen at most.
class RiscaldaSchermi : public QObject
{
    Q_OBJECT
public:
    RiscaldaSchermi(Ambiente &ambiente, std::vector<Navigatore::Fabbrica> fabbriche, QObject *parent = nullptr);

    // Starts with the next turn of the event loop; "poi" runs in the turn
    // after the last screen's, once the warm-up has given back its memory.
    void Avvia(std::function<void()> poi = {});
    bool Finito() const { return m_prossimo >= m_fabbriche.size(); }

private:
    void Passo();

    Ambiente &m_ambiente;
    std::vector<Navigatore::Fabbrica> m_fabbriche;
    std::size_t m_prossimo = 0;
    QImage m_tela;
    std::function<void()> m_poi;
};
