#pragma once

#include "DialoghiCopione.h"
#include "GuardiaModali.h"

#include "app/Navigatore.h"
#include "core/Ambiente.h"
#include "core/GeneratoreCasuale.h"
#include "core/Punteggio.h"
#include "core/Suoni.h"
#include "suono/RiproduttoreQt.h"
#include "suono/RiproduttoreVero.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class FormEsercizio;

// The program as it runs, over a chosen content folder: the five screens,
// the real random generator (seeded) and the program's real sound player,
// which preloads the folder's WAV files. Only the message
// boxes are scripted; a real modal window, should one open, is recorded in
// Modali and closed, so a test fails instead of hanging.
class ProgrammaVero : public QObject
{
    Q_OBJECT
public:
    explicit ProgrammaVero(const QString &cartella, std::uint64_t seme = 1);
    ~ProgrammaVero() override;

    // Opens exercise "numero" from a fresh menu and waits until it has been
    // entered. Null when it did not stay open (it went back to the menu).
    FormEsercizio *ApriEsercizio(int numero);

    GeneratoreCasuale caso;
    Punteggio punteggio;
    RiproduttoreVero riproduttore;
    Suoni suoni;
    DialoghiCopione dialoghi;
    QString cartella;
    Ambiente ambiente;
    Navigatore navigatore;

private:
    GuardiaModali m_guardia;

public:
    QStringList &Modali = m_guardia.Modali;
};
