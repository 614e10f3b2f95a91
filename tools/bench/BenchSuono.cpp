// The real players, on the sound server that tools/bench.sh starts (a
// private PulseAudio with a null sink): the player the sound module is
// built with and, beside it, the Qt Multimedia one it falls back to.
//
//   QT_QPA_PLATFORM=offscreen build/default/tools/bench/BenchSuono -median 9
//
// - suona: how long Suona keeps the answer waiting (Qt Test's figure);
// - latenza: from Suona to the sound's first loud sample at the sink, read
//   from the sink's monitor in 5 ms blocks (so up to 5 ms of the figure is
//   the reading itself), over 15 plays;
// - dopoRaffica: after 40 quick answers, each cutting the last sound off,
//   the playback streams the server still has 1 s after the last sound has
//   ended, and the context switches of the whole process over 10 s of
//   idling in the event loop.
// Without a server the figures are the way out for a machine with none.
#include "ServerSuono.h"
#include "core/Suoni.h"
#include "suono/RiproduttoreQt.h"
#include "suono/RiproduttoreVero.h"
#if defined(SPARTELLE_SUONO_CANBERRA)
#include "suono/RiproduttoreInDisparte.h"
#endif

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSoundEffect>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {
using Fabbrica = std::function<std::unique_ptr<RiproduttoreSuoni>(const QStringList &)>;

std::unique_ptr<RiproduttoreSuoni> CreaQt(const QStringList &percorsi)
{
    auto r = std::make_unique<RiproduttoreQt>(percorsi);
    const auto effetti = r->findChildren<QSoundEffect *>();
    const bool pronti = QTest::qWaitFor(
        [&] {
            return std::all_of(effetti.begin(), effetti.end(), [](QSoundEffect *e) {
                return e->status() == QSoundEffect::Ready || e->status() == QSoundEffect::Error;
            });
        },
        5000);
    if (!pronti)
        qWarning("the sound effects did not load in 5 s");
    return r;
}

std::unique_ptr<RiproduttoreSuoni> CreaVero(const QStringList &percorsi)
{
#if defined(SPARTELLE_SUONO_CANBERRA)
    return std::make_unique<RiproduttoreVero>(percorsi);
#else
    return CreaQt(percorsi);
#endif
}

double Adesso()
{
    static QElapsedTimer orologio;
    if (!orologio.isValid())
        orologio.start();
    return double(orologio.nsecsElapsed()) / 1e6;
}

// Reads the default sink's monitor in 5 ms blocks and notes when the first
// loud sample of a sound arrived.
class Orecchio
{
public:
    Orecchio()
    {
        m_filo.reset(QThread::create([this] { Ascolta(); }));
        m_filo->start();
    }
    ~Orecchio()
    {
        m_via = false;
        m_filo->wait();
    }
    void Azzera() { m_primo = -1; }
    double Primo() const { return m_primo; }
    bool Pronto() const { return m_pronto; }

private:
    void Ascolta()
    {
        constexpr int Frequenza = 44100;
        constexpr int Blocco = Frequenza / 200;
        const pa_sample_spec formato{PA_SAMPLE_S16LE, Frequenza, 1};
        const pa_buffer_attr attr{std::uint32_t(-1), 0, 0, 0, std::uint32_t(2 * Blocco)};
        int errore = 0;
        pa_simple *s = pa_simple_new(nullptr, "BenchSuono", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "orecchio", &formato,
                                     nullptr, &attr, &errore);
        if (!s)
            return;
        m_pronto = true;
        std::int16_t campioni[Blocco];
        while (m_via && pa_simple_read(s, campioni, sizeof campioni, &errore) == 0) {
            const double arrivo = Adesso();
            for (int i = 0; i < Blocco; ++i) {
                if (std::abs(campioni[i]) > 300) {
                    if (m_primo < 0)
                        m_primo = arrivo - double(Blocco - i) * 1000.0 / Frequenza;
                    break;
                }
            }
        }
        pa_simple_free(s);
    }

    std::unique_ptr<QThread> m_filo;
    std::atomic<bool> m_via{true};
    std::atomic<bool> m_pronto{false};
    std::atomic<double> m_primo{-1};
};

int FlussiDelServer()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return -1;
    return int(pactl.readAllStandardOutput().count('\n'));
}

long CambiDiContesto()
{
    long somma = 0;
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stato(QStringLiteral("/proc/self/task/%1/status").arg(tid));
        if (!stato.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &riga : stato.readAll().split('\n'))
            if (riga.contains("ctxt_switches:"))
                somma += riga.mid(riga.indexOf(':') + 1).trimmed().toLong();
    }
    return somma;
}

void Aspetta(int ms)
{
    QEventLoop giro;
    QTimer::singleShot(ms, &giro, &QEventLoop::quit);
    giro.exec();
}

// Runs the event loop, as the program does between answers (QTest::qWaitFor
// sleeps between its turns, which would hold up a player that starts its
// sound from the event loop), until "fatto" or for at most "ms".
bool AspettaChe(const std::function<bool()> &fatto, int ms)
{
    QEventLoop giro;
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, &giro, [&] {
        if (fatto())
            giro.quit();
    });
    controllo.start(1);
    QTimer::singleShot(ms, &giro, &QEventLoop::quit);
    giro.exec();
    return fatto();
}
}

class BenchSuono : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void suona_data() { Giocatori(); }
    void suona();
    void latenza_data() { Giocatori(); }
    void latenza();
    void dopoRaffica_data() { Giocatori(); }
    void dopoRaffica();
    void preparazione_data() { Giocatori(); }
    void preparazione();
    void congelato_data();
    void congelato();

private:
    static void Giocatori()
    {
        QTest::addColumn<bool>("qt");
#if defined(SPARTELLE_SUONO_CANBERRA)
        QTest::newRow("libcanberra") << false;
#endif
        QTest::newRow("QSoundEffect") << true;
    }
    static std::unique_ptr<RiproduttoreSuoni> Crea(bool qt, const QStringList &percorsi)
    {
        return qt ? CreaQt(percorsi) : CreaVero(percorsi);
    }

    QStringList m_percorsi;
};

void BenchSuono::initTestCase() { m_percorsi = Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)); }

void BenchSuono::suona()
{
    QFETCH(bool, qt);
    auto r = Crea(qt, m_percorsi);
    int k = 0;
    QBENCHMARK { r->Suona(m_percorsi.at(k++ % m_percorsi.size())); }
}

void BenchSuono::latenza()
{
    QFETCH(bool, qt);
    auto r = Crea(qt, m_percorsi);
    Orecchio orecchio;
    if (!AspettaChe([&] { return orecchio.Pronto(); }, 3000))
        QSKIP("no sound server to listen to");
    // One sound first, not counted: the sink still holds what it rendered
    // ahead before anyone listened.
    r->Suona(m_percorsi.at(0));
    Aspetta(2500);
    QList<double> ritardi;
    for (int i = 0; i < 15; ++i) {
        orecchio.Azzera();
        const double prima = Adesso();
        r->Suona(m_percorsi.at(i % m_percorsi.size()));
        if (AspettaChe([&] { return orecchio.Primo() >= 0; }, 2000))
            ritardi << orecchio.Primo() - prima;
        Aspetta(1100);
    }
    std::sort(ritardi.begin(), ritardi.end());
    QVERIFY(!ritardi.isEmpty());
    QStringList tutti;
    for (double d : ritardi)
        tutti << QString::number(d, 'f', 1);
    qInfo("answer to sink: median %.1f ms, min %.1f, max %.1f (%d of 15 heard: %s)", ritardi.at(ritardi.size() / 2),
          ritardi.first(), ritardi.last(), int(ritardi.size()), qPrintable(tutti.join(' ')));
}

void BenchSuono::dopoRaffica()
{
    QFETCH(bool, qt);
    auto r = Crea(qt, m_percorsi);
    {
        // Someone listening keeps the null sink's time as a sound card's.
        Orecchio orecchio;
        for (int i = 0; i < 40; ++i) {
            r->Suona(m_percorsi.at(i % m_percorsi.size()));
            Aspetta(i % 3 == 0 ? 10 : 60);
        }
        Aspetta(930 + 1000);
        qInfo("playback streams 1 s after the last sound: %d", FlussiDelServer());
    }
    Aspetta(500);
    const long prima = CambiDiContesto();
    Aspetta(10000);
    qInfo("context switches of the process in 10 s idle: %ld (the event loop's own timer: 1 or 2)",
          CambiDiContesto() - prima);
}

// Making the player: what the title screen's idle time pays for the sounds.
void BenchSuono::preparazione()
{
    QFETCH(bool, qt);
    QBENCHMARK
    {
        if (qt)
            RiproduttoreQt r(m_percorsi);
        else
            CreaVero(m_percorsi);
    }
}

void BenchSuono::congelato_data()
{
    QTest::addColumn<bool>("inDisparte");
#if defined(SPARTELLE_SUONO_CANBERRA)
    QTest::newRow("libcanberra on its own thread (the program's)") << true;
    // 30 s an answer: only when asked for.
    if (qEnvironmentVariableIsSet("BENCH_CONGELATO_DIRETTO"))
        QTest::newRow("libcanberra called from the screen") << false;
#endif
}

// A server of the bench's own, frozen (SIGSTOP) after it has played: how
// long each of 10 answers' Suona (2 when called from the screen, each
// 30 s) holds the screen, and the longest gap
// between the ticks of a 5 ms timer meanwhile (the screen's event loop).
void BenchSuono::congelato()
{
#if defined(SPARTELLE_SUONO_CANBERRA)
    QFETCH(bool, inDisparte);
    ServerSuono server;
    const QString errore = server.Avvia();
    if (!errore.isEmpty())
        QSKIP(qPrintable(errore));
    const QStringList percorsi = m_percorsi;
    std::unique_ptr<RiproduttoreSuoni> r;
    if (inDisparte)
        r = std::make_unique<RiproduttoreInDisparte>(
            [percorsi] { return std::make_unique<RiproduttoreCanberra>(percorsi); });
    else
        r = std::make_unique<RiproduttoreCanberra>(percorsi);
    Aspetta(500);
    QList<double> sani;
    for (int i = 0; i < 20; ++i) {
        const double prima = Adesso();
        r->Suona(m_percorsi.at(i % m_percorsi.size()));
        sani << Adesso() - prima;
        Aspetta(50);
    }
    std::sort(sani.begin(), sani.end());
    Aspetta(1500);

    server.Congela();
    double ultimo = Adesso();
    double buco = 0;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const double adesso = Adesso();
        buco = std::max(buco, adesso - ultimo);
        ultimo = adesso;
    });
    battito.start(5);
    QList<double> congelati;
    for (int i = 0; i < (inDisparte ? 10 : 2); ++i) {
        const double prima = Adesso();
        r->Suona(m_percorsi.at(i % m_percorsi.size()));
        congelati << Adesso() - prima;
        ultimo = Adesso();
        Aspetta(200);
    }
    battito.stop();
    std::sort(congelati.begin(), congelati.end());
    const double chiusura = Adesso();
    r.reset();
    const double chiuso = Adesso() - chiusura;
    server.Scongela();
    Aspetta(300);
    qInfo("Suona, server answering: median %.3f ms, max %.3f; frozen: min %.3f ms, max %.3f; longest event-loop "
          "gap while frozen %.1f ms; closing the player %.3f ms",
          sani.at(sani.size() / 2), sani.last(), congelati.first(), congelati.last(), buco, chiuso);
#else
    QSKIP("built without libcanberra");
#endif
}

QTEST_MAIN(BenchSuono)
#include "BenchSuono.moc"
