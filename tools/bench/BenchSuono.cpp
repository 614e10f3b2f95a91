// The real player: how long Suona keeps the answer waiting, with the five
// sounds of the build's content folder preloaded. Run it with an audio
// server (tools/bench.sh starts a private one with a null sink), or it
// measures only the way out for a machine with no audio device.
//
//   QT_QPA_PLATFORM=offscreen build/default/tools/bench/BenchSuono -median 9
#include "core/Suoni.h"
#include "suono/RiproduttoreQt.h"

#include <QElapsedTimer>
#include <QSoundEffect>
#include <QTest>

#include <memory>

class BenchSuono : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void suona_data();
    void suona();
    void preparazione();

private:
    QStringList m_percorsi;
    std::unique_ptr<RiproduttoreQt> m_riproduttore;
};

void BenchSuono::initTestCase()
{
    m_percorsi = Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA));
    m_riproduttore = std::make_unique<RiproduttoreQt>(m_percorsi);
    const auto effetti = m_riproduttore->findChildren<QSoundEffect *>();
    if (effetti.isEmpty())
        return;
    const bool pronti = QTest::qWaitFor(
        [&] {
            for (QSoundEffect *e : effetti)
                if (e->status() != QSoundEffect::Ready && e->status() != QSoundEffect::Error)
                    return false;
            return true;
        },
        5000);
    QVERIFY(pronti);
    int conta = 0;
    for (QSoundEffect *e : effetti)
        conta += e->status() == QSoundEffect::Ready;
    qInfo("%d of %d sounds ready", conta, int(effetti.size()));

    // The very first sound of a run, which may set up what later ones reuse.
    QElapsedTimer t;
    t.start();
    m_riproduttore->Suona(m_percorsi.at(0));
    qInfo("first Suona: %.3f ms", double(t.nsecsElapsed()) / 1e6);
}

void BenchSuono::suona_data()
{
    QTest::addColumn<bool>("alterna");
    QTest::newRow("the same sound again") << false;
    QTest::newRow("a different sound each time") << true;
}

void BenchSuono::suona()
{
    QFETCH(bool, alterna);
    if (m_riproduttore->findChildren<QSoundEffect *>().isEmpty())
        QSKIP("no sound file in the content folder");
    int k = 0;
    QBENCHMARK { m_riproduttore->Suona(m_percorsi.at(alterna ? k++ % m_percorsi.size() : 0)); }
}

// Making the player: what start-up pays for the sounds before the first
// answer (the loading itself goes on in Qt's own thread afterwards).
void BenchSuono::preparazione()
{
    QBENCHMARK { RiproduttoreQt r(m_percorsi); }
}

QTEST_MAIN(BenchSuono)
#include "BenchSuono.moc"
