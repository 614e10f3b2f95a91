#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// Reads a WAV file as a player would, trusting no header field, and lists
// every way in which it falls short of a feedback sound: 16-bit PCM mono at
// 22050 or 44100 Hz, under one second, clearly audible, its peak well below
// full scale, starting and ending at silence so that it does not click.
class ControlloWav
{
public:
    explicit ControlloWav(const QByteArray &byte);

    // One line per fault, each beginning with a fixed key word; empty if none.
    QStringList Problemi() const { return m_problemi; }

    int CampioniAlSecondo() const { return m_campioniAlSecondo; }
    const std::vector<qint16> &Campioni() const { return m_campioni; }

private:
    void LeggiStruttura(const QByteArray &byte);
    void ControllaCampioni();

    QStringList m_problemi;
    int m_campioniAlSecondo = 0;
    std::vector<qint16> m_campioni;
};
