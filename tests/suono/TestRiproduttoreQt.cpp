// The real sound player over the shipped sounds: its effects are made once,
// when it is made, and playing makes or drops none, since every QSoundEffect
// made keeps some memory for good and one a play would grow through a long
// visit.
#include "core/Suoni.h"
#include "suono/RiproduttoreQt.h"

#include <QSoundEffect>
#include <QTest>

class TestRiproduttoreQt : public QObject
{
    Q_OBJECT
private slots:
    void effettiFattiUnaVolta();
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

QTEST_MAIN(TestRiproduttoreQt)
#include "TestRiproduttoreQt.moc"
