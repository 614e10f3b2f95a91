#pragma once

#include "core/Dialoghi.h"

#include <QQueue>
#include <QString>
#include <QStringList>

// Message boxes answered from a script. A question that the test did not
// expect is recorded in Inattese and answered No, which changes nothing, so
// a test never hangs on a box and fails in its check of Inattese.
class DialoghiCopione : public Dialoghi
{
public:
    void Rispondi(bool si) { m_risposte.enqueue(si); }

    bool ChiediSiNo(const QString &testo) override
    {
        Domande << testo;
        if (m_risposte.isEmpty()) {
            Inattese << testo;
            return false;
        }
        return m_risposte.dequeue();
    }
    void Informa(const QString &testo) override { Informazioni << testo; }
    void Avvisa(const QString &testo) override { Avvisi << testo; }

    bool RisposteFinite() const { return m_risposte.isEmpty(); }

    QStringList Domande;
    QStringList Informazioni;
    QStringList Avvisi;
    QStringList Inattese;

private:
    QQueue<bool> m_risposte;
};
