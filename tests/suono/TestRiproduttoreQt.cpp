// The real sound player over the shipped sounds: its effects are made once,
// when it is made, and playing makes or drops none, since every QSoundEffect
// made keeps some memory for good and one a play would grow through a long
// visit. A file it cannot play is silence, and playing never waits.
#include "core/Suoni.h"
#include "suono/RiproduttoreQt.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

class TestRiproduttoreQt : public QObject
{
    Q_OBJECT
private slots:
    void effettiFattiUnaVolta();
    void riproduttoreSenzaFile_data();
    void riproduttoreSenzaFile();
};

void TestRiproduttoreQt::effettiFattiUnaVolta()
{
    const QString cartella = QStringLiteral(SPARTELLE_SORGENTI "/content");
    RiproduttoreQt r(Suoni::Percorsi(cartella));
    const QList<QSoundEffect *> fatti = r.findChildren<QSoundEffect *>();
    QCOMPARE(fatti.size(), 5 * RiproduttoreQt::EffettiPerFile);
    QTest::qWait(100);
    // The failure sound again and again, then the success sounds in turn.
    for (int i = 0; i < 40; ++i) {
        r.Suona(i < 20 ? Suoni::PercorsoErrato(cartella) : Suoni::PercorsoEsatto(cartella, 1 + i % 4));
        QCoreApplication::processEvents();
    }
    QCOMPARE(r.findChildren<QSoundEffect *>(), fatti);
}

// A file the player cannot play is silence: no effect is made for it, when
// the player is made or when the file is asked for (so no audio stream opens
// and Qt is never left loading a damaged file), and asking to play never runs
// the event loop, so the call returns without waiting on the audio device.
void TestRiproduttoreQt::riproduttoreSenzaFile_data()
{
    QTest::addColumn<QByteArray>("contenuto"); // what the file holds; empty: no file at all
    QTest::addColumn<bool>("elencato");        // among the files the player was made with

    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("header only, cut short") << QByteArray("RIFF\0\0\0\0WAVEjunk", 16) << true;
    QTest::newRow("empty file") << QByteArray("", 0) << true;
    QTest::newRow("text named .wav") << QByteArray("non sono un suono\n") << true;
    QTest::newRow("good file never loaded") << QByteArray("-") << false;
}

void TestRiproduttoreQt::riproduttoreSenzaFile()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, elencato);
    QTemporaryDir cartella;
    const QString buono = QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/no.wav");
    QString percorso = cartella.filePath(QStringLiteral("suono.wav"));
    if (contenuto == "-") {
        percorso = QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/si1.wav");
    } else if (!contenuto.isNull()) {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    QStringList percorsi{buono};
    if (elencato)
        percorsi << percorso;
    RiproduttoreQt r(percorsi);
    // Only the good file has its effects.
    const QList<QSoundEffect *> effetti = r.findChildren<QSoundEffect *>();
    QCOMPARE(effetti.size(), RiproduttoreQt::EffettiPerFile);
    for (QSoundEffect *e : effetti)
        QCOMPARE(e->source(), QUrl::fromLocalFile(buono));

    for (int i = 0; i < 3; ++i) {
        bool ciclo = false;
        QTimer::singleShot(0, this, [&] { ciclo = true; });
        r.Suona(buono);
        r.Suona(percorso);
        QVERIFY2(!ciclo, "the player ran the event loop while asked to play");
        QCoreApplication::processEvents();
        QVERIFY(ciclo);
    }
    QCOMPARE(r.findChildren<QSoundEffect *>(), effetti);
}

QTEST_MAIN(TestRiproduttoreQt)
#include "TestRiproduttoreQt.moc"
