// The sound module's player on a real sound server: PulseAudio, and
// PipeWire's PulseAudio server, each a private one with a null sink. What
// matters here is what the server and the program are left holding: a new
// sound cuts off the one playing, no stream outlives its sound, the program
// does not wake while idle, and a server that is missing or goes away is
// silence that never holds the program up.
#include "FileStrani.h"
#include "ServerSuono.h"

#include "core/Suoni.h"
#include "suono/RiproduttoreCanberra.h"
#include "suono/RiproduttoreInDisparte.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(ServerSuono::Tipo)

namespace {
const QString Cartella = QStringLiteral(SPARTELLE_CARTELLA_PROVA);

// While it lives, sound clients look for a server where none listens, as
// on a machine without one; the address they had comes back after.
class SenzaServer
{
public:
    SenzaServer()
        : m_prima(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", ("unix:" + m_vuota.filePath(QStringLiteral("native"))).toUtf8());
    }
    ~SenzaServer()
    {
        if (m_prima.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_prima);
    }
    SenzaServer(const SenzaServer &) = delete;
    SenzaServer &operator=(const SenzaServer &) = delete;

private:
    QTemporaryDir m_vuota;
    QByteArray m_prima;
};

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
    void inDisparteNonSiSveglia();
    void serverCongelato();
    void congelatoDallInizio();
    void uscitaCongelata();
    void senzaServer();
    void fileNonRiproducibili_data();
    void fileNonRiproducibili();
    void nonFile_data();
    void nonFile();
    void stessoNomeSuoniDiversi();
    void piuPlayerInsieme_data();
    void piuPlayerInsieme();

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

void TestRiproduttoreCanberra::inDisparteNonSiSveglia()
{
    // The program's player plays as the player under it does, and its own
    // thread, idle, sleeps for good like the rest of the sound path.
    ServerSuono server;
    AVVIA(server);
    const QStringList percorsi = Suoni::Percorsi(Cartella);
    RiproduttoreInDisparte r([percorsi] { return std::make_unique<RiproduttoreCanberra>(percorsi); });
    for (int i = 0; i < 10; ++i) {
        r.Suona(percorsi.at(i % percorsi.size()));
        QTest::qWait(40);
    }
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);
    // The sink of a server just started may render two seconds ahead.
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi(), QStringList(), DurataMassima + 3000);
    QCOMPARE(r.Contati().suonati + r.Contati().scartati, 10);
    const auto [prima, fili] = Risvegli();
    QThread::sleep(2);
    const long dopo = Risvegli().first;
    QVERIFY2(dopo == prima,
             qPrintable(
                 QStringLiteral("%1 wake-ups in 2 s of idling (threads: %2)").arg(dopo - prima).arg(fili.join(", "))));
}

void TestRiproduttoreCanberra::serverCongelato()
{
    // The program's player: libcanberra on a thread of its own.
    ServerSuono server;
    AVVIA(server);
    const QStringList percorsi = Suoni::Percorsi(Cartella);
    auto r = std::make_unique<RiproduttoreInDisparte>(
        [percorsi] { return std::make_unique<RiproduttoreCanberra>(percorsi); });
    r->Suona(Suoni::PercorsoErrato(Cartella));
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi(), QStringList(), DurataMassima + 2000);

    // Up but not answering. The screen's event loop goes on running while
    // the child answers: a timer ticking every 10 ms, and an answer's sound
    // at every fifth tick. A play waiting on the server here would hold
    // the loop for libpulse's 30 s.
    server.Congela();
    int battiti = 0;
    QTimer orologio;
    orologio.setInterval(10);
    connect(&orologio, &QTimer::timeout, this, [&] {
        if (++battiti % 5 == 0)
            r->Suona(percorsi.at(battiti % percorsi.size()));
    });
    orologio.start();
    QTRY_VERIFY_WITH_TIMEOUT(battiti >= 100, 5000);
    orologio.stop();
    // One sound of the 20 went out to the server, and waits; the others
    // are silence (the last of them may still wait its turn, to be dropped
    // as too old).
    const RiproduttoreInDisparte::Conti congelato = r->Contati();
    QCOMPARE(congelato.suonati, 2);
    QVERIFY2(congelato.scartati >= 18, qPrintable(QString::number(congelato.scartati)));

    // Thawed: the sound that waited starts late, and is cut off at once;
    // the failure sound lasts 0.81 s.
    server.Scongela();
    QTest::qWait(400);
    QCOMPARE(server.Flussi(), QStringList());
    // And the next answer is heard again.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const long prima = r->Contati().suonati;
            r->Suona(Suoni::PercorsoErrato(Cartella));
            return r->Contati().suonati > prima || !server.Flussi().isEmpty();
        }(),
        3000);
    QTRY_COMPARE_WITH_TIMEOUT(server.Flussi().size(), 1, 2000);

    // Frozen again with a sound out: closing the player does not wait.
    server.Congela();
    r->Suona(Suoni::PercorsoErrato(Cartella));
    QTest::qWait(100);
    QElapsedTimer chiusura;
    chiusura.start();
    r.reset();
    QVERIFY2(chiusura.elapsed() < Blocco, "closing waited for a frozen server");
    // The thread left behind ends once the server answers.
    server.Scongela();
    QTest::qWait(200);
}

void TestRiproduttoreCanberra::congelatoDallInizio()
{
    // Frozen before the player is made: connecting and uploading the
    // sounds wait on the player's thread, not on the screen.
    ServerSuono server;
    AVVIA(server);
    server.Congela();
    const QStringList percorsi = Suoni::Percorsi(Cartella);
    QElapsedTimer orologio;
    orologio.start();
    auto r = std::make_unique<RiproduttoreInDisparte>(
        [percorsi] { return std::make_unique<RiproduttoreCanberra>(percorsi); });
    for (int i = 0; i < 10; ++i) {
        r->Suona(percorsi.at(i % percorsi.size()));
        QTest::qWait(50);
    }
    QVERIFY2(orologio.elapsed() < Blocco, "making the player or playing waited for a frozen server");
    QCOMPARE(r->Contati().suonati, 0);

    // Thawed, the player gets ready and plays.
    server.Scongela();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            r->Suona(Suoni::PercorsoErrato(Cartella));
            return !server.Flussi().isEmpty();
        }(),
        5000);

    // Frozen while a second one is being made: closing it does not wait.
    server.Congela();
    auto altro = std::make_unique<RiproduttoreInDisparte>(
        [percorsi] { return std::make_unique<RiproduttoreCanberra>(percorsi); });
    QTest::qWait(100);
    orologio.restart();
    altro.reset();
    r.reset();
    QVERIFY2(orologio.elapsed() < Blocco, "closing waited for a frozen server");
    server.Scongela();
    QTest::qWait(300);
}

void TestRiproduttoreCanberra::uscitaCongelata()
{
    // The whole way out of a process, with the sound module loaded and a
    // call waiting on the frozen server: nothing at exit (libcanberra's,
    // libpulse's or Qt's clean-up) may wait for it.
    ServerSuono server;
    AVVIA(server);
    QProcess programma;
    programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programma.start(QStringLiteral(SPARTELLE_USCITA_CONGELATA), QStringList());
    QVERIFY(programma.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(programma.canReadLine() || programma.waitForReadyRead(100), 10000);
    QCOMPARE(programma.readLine().trimmed(), QByteArray("pronto"));
    server.Congela();
    programma.write("\n");
    QVERIFY(programma.waitForBytesWritten(2000));
    QTRY_VERIFY_WITH_TIMEOUT(programma.canReadLine() || programma.waitForReadyRead(100), 10000);
    QCOMPARE(programma.readLine().trimmed(), QByteArray("esce"));
    QElapsedTimer uscita;
    uscita.start();
    const bool finito = programma.waitForFinished(10000);
    const qint64 ms = uscita.elapsed();
    server.Scongela();
    QVERIFY2(finito, "the process did not end with its sound server frozen");
    qInfo("from main() returning to the process gone, server frozen: %lld ms", ms);
    QVERIFY2(ms < Blocco, qPrintable(QStringLiteral("the way out took %1 ms").arg(ms)));
    QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programma.exitCode(), 0);
}

void TestRiproduttoreCanberra::senzaServer()
{
    const SenzaServer senza;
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

void TestRiproduttoreCanberra::nonFile_data()
{
    using T = FileStrani::Tipo;
    QTest::addColumn<FileStrani::Tipo>("tipo");
    QTest::newRow("FIFO") << T::Fifo;
    QTest::newRow("link to /dev/zero") << T::DispositivoZero;
    QTest::newRow("link to /dev/urandom") << T::DispositivoCasuale;
    QTest::newRow("folder") << T::Cartella;
    QTest::newRow("symbolic link loop") << T::CicloLink;
    QTest::newRow("no read permission") << T::Illeggibile;
}

void TestRiproduttoreCanberra::nonFile()
{
    // In place of a sound: never read (a FIFO would block the player, a
    // device would be read without end), never handed to the server; the
    // sound beside it still plays.
    QFETCH(FileStrani::Tipo, tipo);
    if (FileStrani::DipendeDaiPermessi(tipo) && ::geteuid() == 0)
        QSKIP("as root permissions do not stop reading; suono_intestazione_wav checks this case as an ordinary user");
    ServerSuono server;
    AVVIA(server);
    QTemporaryDir cartella;
    const QString strano = cartella.filePath(QStringLiteral("strano.wav"));
    const QString buono = cartella.filePath(QStringLiteral("buono.wav"));
    QVERIFY(QFile::copy(Suoni::PercorsoErrato(Cartella), strano));
    QVERIFY(FileStrani::Crea(tipo, strano));
    QVERIFY(QFile::copy(Suoni::PercorsoErrato(Cartella), buono));

    RiproduttoreCanberra r({strano, buono});
    // Opened again so that the folder can go; never through a link, which
    // would change the device it points at (/dev/zero, /dev/urandom).
    if (!QFileInfo(strano).isSymLink())
        QFile::setPermissions(strano, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(r.Collegato());
    QCOMPARE(server.Campioni(), QStringList{QString::fromLatin1(RiproduttoreCanberra::NomeInCache(Leggi(buono)))});
    r.Suona(strano);
    QTest::qWait(300);
    QCOMPARE(server.Flussi(), QStringList());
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

void TestRiproduttoreCanberra::piuPlayerInsieme_data()
{
    QTest::addColumn<bool>("conServer");
    QTest::newRow("no server") << false;
    QTest::newRow("PulseAudio") << true;
}

// libcanberra loads and unloads its driver through libltdl, whose state is
// the whole process's and has no lock of its own: players made and closed
// on several threads at once (each RiproduttoreInDisparte makes its own on
// its thread) crashed there, in two runs of three under the sanitizers.
void TestRiproduttoreCanberra::piuPlayerInsieme()
{
    QFETCH(bool, conServer);
    ServerSuono server;
    std::optional<SenzaServer> senza;
    if (conServer)
        AVVIA(server);
    else
        senza.emplace();

    const QStringList percorsi = Suoni::Percorsi(Cartella);
    constexpr int Fili = 8;
    const int volte = conServer ? 5 : 100;
    std::vector<std::unique_ptr<QThread>> fili;
    std::atomic<int> collegati{0};
    for (int f = 0; f < Fili; ++f) {
        fili.emplace_back(QThread::create([&] {
            for (int v = 0; v < volte; ++v) {
                RiproduttoreCanberra r(percorsi);
                if (r.Collegato())
                    ++collegati;
                r.Suona(Suoni::PercorsoErrato(Cartella));
            }
        }));
        fili.back()->start();
    }
    for (auto &f : fili)
        QVERIFY(f->wait(60000));
    QCOMPARE(collegati.load(), conServer ? Fili * volte : 0);
}

QTEST_MAIN(TestRiproduttoreCanberra)
#include "TestRiproduttoreCanberra.moc"
