/*
 * Checks which sound file is handed to a recording player, and how many random draws that takes,
 * using a scripted random source.
 */
#include "FonteCopione.h"
#include "RiproduttoreRegistratore.h"
#include "core/Suoni.h"

#include <QTest>

// Which file each of the two sounds asks for, and what it draws.
class TestSuoni : public QObject
{
    Q_OBJECT
private slots:
    void suonoEsatto();
    void suonoErratoNonEstrae();
};

void TestSuoni::suonoEsatto()
{
    FonteCopione caso;
    RiproduttoreRegistratore r;
    Suoni suoni(caso, r, QStringLiteral("/prog"));
    for (int k = 1; k <= 4; ++k) {
        // One outcome is queued per sound, so sound k must pick file k.
        caso.AccodaEstrai(4, 1, k);
        suoni.SuonoEsatto();
    }
    QCOMPARE(r.Suonati,
             QStringList({"/prog/suoni/si1.wav", "/prog/suoni/si2.wav", "/prog/suoni/si3.wav", "/prog/suoni/si4.wav"}));
    QCOMPARE(caso.Estrazioni, 4);
}

void TestSuoni::suonoErratoNonEstrae()
{
    FonteCopione caso;
    RiproduttoreRegistratore r;
    Suoni suoni(caso, r, QStringLiteral("/prog"));
    suoni.SuonoErrato();
    QCOMPARE(r.Suonati, QStringList{"/prog/suoni/no.wav"});
    // There is one "no" file, so nothing is drawn.
    QCOMPARE(caso.Estrazioni, 0);
    // Four "si" files and one "no" file make 5.
    QCOMPARE(Suoni::Percorsi(QStringLiteral("/p")).size(), 5);
}

QTEST_APPLESS_MAIN(TestSuoni)
#include "TestSuoni.moc"
