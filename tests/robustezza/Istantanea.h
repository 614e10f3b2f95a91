#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

// What a screen shows at one moment, control by control: visibility,
// enabled state, text, picture, background colour and which one has the
// focus. Two snapshots taken around an event tell what the event changed.
class Istantanea
{
public:
    struct Controllo
    {
        QPointer<QWidget> widget;
        QString nome;
        bool visibile = false;
        bool abilitato = false;
        bool fuoco = false;
        QString testo;
        qint64 immagine = 0;
        QColor sfondo;
    };

    Istantanea() = default;
    explicit Istantanea(QWidget *schermo);

    QWidget *Schermo() const { return m_schermo; }
    const Controllo *Di(const QWidget *w) const;
    QString Testo(const QWidget *w) const;
    bool Visibile(const QWidget *w) const;
    bool Abilitato(const QWidget *w) const;
    bool HaFuoco(const QWidget *w) const;
    QColor Sfondo(const QWidget *w) const;

    // The first difference from "altra" outside the controls in "salvo",
    // described for a failure message; empty when there is none. Focus is
    // compared only when "ancheFuoco" is set.
    QString Differenza(const Istantanea &altra, const QSet<const QWidget *> &salvo = {}, bool ancheFuoco = true) const;

private:
    QPointer<QWidget> m_schermo;
    QList<Controllo> m_controlli;
};
