#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>

#include <functional>

// The fitted start after the start: when the primary screen changes size
// (a projector plugged in, the resolution changed), the factor that fits the
// designed area is found again for the new size and Qt's scale for that
// screen set to it, and the open screen is fitted and centred once more;
// every later one is shown at the new size as it opens. Qt reads its own
// scale factor only as it starts; this sets the screen's share of it, so
// that every control, font and picture grows or shrinks together exactly as
// at the start.
class SeguiSchermo : public QObject
{
    Q_OBJECT
public:
    // To be made once the application exists, in the fitted start only.
    // "riadatta" fits the open screen to the screen's new area.
    explicit SeguiSchermo(std::function<void()> riadatta, QObject *parent = nullptr);

    // Whether this build can follow a change (Qt's private scaling headers
    // were there when it was built).
    static bool Possibile();

private:
    void Segui(QScreen *schermo);
    void Aggiorna();

    std::function<void()> m_riadatta;
    QPointer<QScreen> m_schermo;
    // Qt's factor for the screen from the platform alone, and the factor
    // the program gave at the start (QT_SCALE_FACTOR).
    double m_piattaforma = 1.0;
    double m_globale = 1.0;
    // The factor now in use.
    double m_ultimo = 1.0;
};
