// The sound module's player on a real sound server: PulseAudio, and
// PipeWire's PulseAudio server, each a private one with a null sink. What
// matters here is what the server and the program are left holding: a new
// sound cuts off the one playing, no stream outlives its sound, the program
// does not wake while idle, and a server that is missing or goes away is
// silence that never holds the program up.
#include "ServerSuono.h"

#include "core/Suoni.h"
#include "suono/RiproduttoreCanberra.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <unistd.h>

Q_DECLARE_METATYPE(ServerSuono::Tipo)

namespace {
const QString Cartella = QStringLiteral(SPARTELLE_CARTELLA_PROVA);

// The longest of the five sounds lasts 0.93 s.
constexpr int DurataMassima = 930;

// A bound that only a hang reaches: playing and closing wait for one reply
// of the server at most, a millisecond or so.
constexpr int Blocco = 2000;

// Context switches of every thread but this one (the sound server's client
// runs in a thread of its own), read from /proc: a thread that wakes adds
// to them. The names come along, for the message when one wakes.
std::pair<long, QStringList> Risvegli()
{
    long somma = 0;
    QStringList fili;
    const QString mio = QString::number(gettid());
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tid == mio)
            continue;
        QFile stato(QStringLiteral("/proc/self/task/%1/status").arg(tid));
        if (!stato.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &riga : stato.readAll().split('\n')) {
            if (riga.startsWith("Name:"))
                fili << QString::fromUtf8(riga.mid(5).trimmed());
            else if (riga.contains("ctxt_switches:"))
                somma += riga.mid(riga.indexOf(':') + 1).trimmed().toLong();
        }
    }
    return {somma, fili};
}

// The files under /dev/snd this process has open: a sound card held.
QStringList DispositiviAperti()
{
    QStringList aperti;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    for (const QString &n : fd.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString dove = QFile::symLinkTarget(fd.filePath(n));
        if (dove.startsWith(QStringLiteral("/dev/snd/")))
            aperti << dove;
    }
    return aperti;
}

QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(contenuto) == contenuto.size();
}
}

class TestRiproduttoreCanberra : public QObject
{
    Q_OBJECT
private slots:
    void suonoNuovoTaglia_data() { Server(); }
    void suonoNuovoTaglia();
    void nienteDopoIlSuono_data() { Server(); }
    void nienteDopoIlSuono();
    void serverScomparso_data() { Server(); }
    void serverScomparso();
    void senzaServer();
    void fileNonRiproducibili_data();
    void fileNonRiproducibili();
    void stessoNomeSuoniDiversi();

private:
    static void Server()
    {
        QTest::addColumn<ServerSuono::Tipo>("tipo");
        QTest::newRow("PulseAudio") << ServerSuono::Tipo::PulseAudio;
        QTest::newRow("PipeWire") << ServerSuono::Tipo::PipeWire;
    }
};

#define AVVIA(server)                                                                                                  \
    do {                                                                                                               \
        const QString errore = (server).Avvia();                                                                       \
        QVERIFY2(errore.isEmpty(), qPrintable(errore));                                                                \
    } while (false)

void TestRiproduttoreCanberra::suonoNuovoTaglia()
{
    QFETCH(ServerSuono::Tipo, tipo);
    ServerSuono server(tipo);
    AVVIA(server);
    RiproduttoreCanberra r(Suoni::Percorsi(Cartella));
    QVERIFY(r.Collegato());

    r.Suona(Suoni::PercorsoErrato(Cartella));
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);
    const QString primo = server.Flussi().constFirst();
    r.Suona(Suoni::PercorsoEsatto(Cartella, 1));
    // The failure sound lasts 0.81 s: gone well before that, it was cut off.
    QTRY_VERIFY_WITH_TIMEOUT(!server.Flussi().contains(primo), 400);
    QCOMPARE(server.Flussi().size(), 1);
}

void TestRiproduttoreCanberra::nienteDopoIlSuono()
{
    QFETCH(ServerSuono::Tipo, tipo);
    ServerSuono server(tipo);
    AVVIA(server);
    RiproduttoreCanberra r(Suoni::Percorsi(Cartella));
    QVERIFY(r.Collegato());

    // A run of quick answers, each sound cutting the last one off: what
    // once left a stream open for good.
    const QStringList percorsi = Suoni::Percorsi(Cartella);
    for (int i = 0; i < 40; ++i) {
        r.Suona(percorsi.at(i % percorsi.size()));
        QTest::qWait(i % 3 == 0 ? 10 : 60);
    }
    QVERIFY(!server.Flussi().isEmpty());
    // One second after the last sound has ended.
    QTest::qWait(DurataMassima + 1000);
    QCOMPARE(server.Flussi(), QStringList());
    QCOMPARE(DispositiviAperti(), QStringList());

    // Idle, nothing of the sound path wakes.
    const auto [prima, fili] = Risvegli();
    QThread::sleep(2);
    const long dopo = Risvegli().first;
    QVERIFY2(dopo == prima,
             qPrintable(
                 QStringLiteral("%1 wake-ups in 2 s of idling (threads: %2)").arg(dopo - prima).arg(fili.join(", "))));
    QVERIFY(r.Collegato());
}

void TestRiproduttoreCanberra::serverScomparso()
{
    QFETCH(ServerSuono::Tipo, tipo);
    ServerSuono server(tipo);
    AVVIA(server);
    auto r = std::make_unique<RiproduttoreCanberra>(Suoni::Percorsi(Cartella));
    QVERIFY(r->Collegato());
    r->Suona(Suoni::PercorsoErrato(Cartella));
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);

    // The server goes away in the middle of the sound.
    server.Ferma();
    // Once the client has seen the connection close, nothing keeps trying
    // in the background.
    QThread::msleep(300);
    const long prima = Risvegli().first;
    QThread::sleep(1);
    QCOMPARE(Risvegli().first, prima);

    // Every answer after it is silence, at once.
    QElapsedTimer orologio;
    orologio.start();
    for (int k = 1; k <= 20; ++k)
        r->Suona(Suoni::PercorsoEsatto(Cartella, 1 + k % 4));
    QVERIFY2(orologio.elapsed() < Blocco, "playing waited for a server that is gone");
    QVERIFY(!r->Collegato());

    // A server that comes back is found again at a later sound.
    AVVIA(server);
    QThread::sleep(RiproduttoreCanberra::AttesaRiprova.count());
    r->Suona(Suoni::PercorsoErrato(Cartella));
    QVERIFY(r->Collegato());
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);

    // And gone again, the program closes without waiting for it.
    server.Ferma();
    orologio.restart();
    r->Suona(Suoni::PercorsoErrato(Cartella));
    r.reset();
    QVERIFY2(orologio.elapsed() < Blocco, "closing waited for a server that is gone");
}

void TestRiproduttoreCanberra::senzaServer()
{
    // An address where no server listens, as on a machine without one.
    QTemporaryDir vuota;
    const QByteArray prima = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + vuota.filePath(QStringLiteral("native"))).toUtf8());
    QElapsedTimer orologio;
    orologio.start();
    {
        RiproduttoreCanberra r(Suoni::Percorsi(Cartella));
        QVERIFY(!r.Collegato());
        for (int i = 0; i < 10; ++i)
            r.Suona(Suoni::PercorsoErrato(Cartella));
        QVERIFY(!r.Collegato());
    }
    QVERIFY2(orologio.elapsed() < Blocco, "a machine without a sound server held the player up");
    if (prima.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", prima);
}

void TestRiproduttoreCanberra::fileNonRiproducibili_data()
{
    QTest::addColumn<QByteArray>("contenuto");
    const QByteArray buono = Leggi(Suoni::PercorsoErrato(Cartella));
    QVERIFY(buono.size() > 1000);
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("cut short") << buono.left(buono.size() / 2);
    QTest::newRow("noise") << QByteArray(4000, '\x5a');
    QByteArray virgola = buono;
    virgola[20] = 3; // IEEE float samples
    QTest::newRow("not PCM") << virgola;
    // A whole PCM WAV with 24-bit samples: libcanberra reads 8 and 16 bits
    // only, so the server is never given it.
    QByteArray ventiquattro = buono;
    ventiquattro[32] = 3;  // bytes per frame
    ventiquattro[34] = 24; // bits per sample
    QTest::newRow("24-bit samples") << ventiquattro;
}

void TestRiproduttoreCanberra::fileNonRiproducibili()
{
    QFETCH(QByteArray, contenuto);
    ServerSuono server;
    AVVIA(server);
    QTemporaryDir cartella;
    const QString guasto = cartella.filePath(QStringLiteral("guasto.wav"));
    const QString buono = cartella.filePath(QStringLiteral("buono.wav"));
    if (!contenuto.isNull())
        QVERIFY(Scrivi(guasto, contenuto));
    QVERIFY(QFile::copy(Suoni::PercorsoErrato(Cartella), buono));

    RiproduttoreCanberra r({guasto, buono});
    QVERIFY(r.Collegato());
    QCOMPARE(server.Campioni(), QStringList{QString::fromLatin1(RiproduttoreCanberra::NomeInCache(Leggi(buono)))});
    r.Suona(guasto);
    QTest::qWait(300);
    QCOMPARE(server.Flussi(), QStringList());
    // The player still plays the sound that is whole.
    r.Suona(buono);
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);
}

void TestRiproduttoreCanberra::stessoNomeSuoniDiversi()
{
    // Two content folders whose "no.wav" differ, on one server (two runs of
    // the program, or two copies of it): each plays its own sound, so the
    // server keeps both.
    ServerSuono server;
    AVVIA(server);
    QTemporaryDir altra;
    QVERIFY(QDir().mkpath(altra.filePath(QStringLiteral("suoni"))));
    const QString altroNo = Suoni::PercorsoErrato(altra.path());
    QVERIFY(QFile::copy(Suoni::PercorsoEsatto(Cartella, 2), altroNo));

    RiproduttoreCanberra prima({Suoni::PercorsoErrato(Cartella)});
    RiproduttoreCanberra seconda({altroNo});
    QStringList campioni = server.Campioni();
    campioni.sort();
    QStringList attesi{QString::fromLatin1(RiproduttoreCanberra::NomeInCache(Leggi(Suoni::PercorsoErrato(Cartella)))),
                       QString::fromLatin1(RiproduttoreCanberra::NomeInCache(Leggi(altroNo)))};
    attesi.sort();
    QCOMPARE(campioni, attesi);
}

QTEST_MAIN(TestRiproduttoreCanberra)
#include "TestRiproduttoreCanberra.moc"
