#include "ServerSuono.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString Sink = QStringLiteral("spartelle_prova");

// Whether a server listens on the Unix socket at percorso.
bool Risponde(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    sockaddr_un indirizzo{};
    if (nome.size() >= qsizetype(sizeof indirizzo.sun_path))
        return false;
    indirizzo.sun_family = AF_UNIX;
    memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));
    const int presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (presa < 0)
        return false;
    const bool connessa = ::connect(presa, reinterpret_cast<const sockaddr *>(&indirizzo), sizeof indirizzo) == 0;
    ::close(presa);
    return connessa;
}

// The program that each kind of server needs, and the package that brings it.
const QList<std::pair<QString, QString>> &Programmi(ServerSuono::Tipo tipo)
{
    static const QList<std::pair<QString, QString>> pulse{
        {"pulseaudio", "pulseaudio"}, {"pactl", "pulseaudio-utils"}, {"parec", "pulseaudio-utils"}};
    static const QList<std::pair<QString, QString>> pipewire{
        {"pipewire", "pipewire"}, {"pipewire-pulse", "pipewire-pulse"}, {"wireplumber", "wireplumber"},
        {"dbus-daemon", "dbus"},  {"pactl", "pulseaudio-utils"},        {"parec", "pulseaudio-utils"}};
    return tipo == ServerSuono::Tipo::PulseAudio ? pulse : pipewire;
}
}

ServerSuono::ServerSuono(Tipo tipo)
    : m_tipo(tipo)
{
}

ServerSuono::~ServerSuono()
{
    Ferma();
    for (auto i = m_prima.cbegin(); i != m_prima.cend(); ++i) {
        if (i.value().isNull())
            qunsetenv(i.key().constData());
        else
            qputenv(i.key().constData(), i.value());
    }
}

void ServerSuono::Imposta(const char *nome, const QByteArray &valore)
{
    if (!m_prima.contains(nome))
        m_prima.insert(nome, qEnvironmentVariableIsSet(nome) ? qgetenv(nome) : QByteArray());
    qputenv(nome, valore);
}

QProcess *ServerSuono::Lancia(const QString &programma, const QStringList &argomenti)
{
    const QString dir = m_cartella.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir + "/casa");
    env.insert("XDG_RUNTIME_DIR", dir);
    env.insert("PULSE_RUNTIME_PATH", dir + "/pulse");
    env.insert("XDG_CONFIG_HOME", dir + "/casa/.config");
    env.insert("PULSE_SERVER", "unix:" + dir + "/pulse/native");
    env.insert("PULSE_CLIENTCONFIG", dir + "/client.conf");
    env.insert("PULSE_COOKIE", dir + "/cookie");
    env.remove("DISPLAY");
    if (!m_bus.isEmpty())
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus);
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->setStandardOutputFile(programma == QLatin1String("parec")
                                 ? QProcess::nullDevice()
                                 : dir + "/" + QFileInfo(programma).fileName() + ".out");
    p->setStandardErrorFile(dir + "/" + QFileInfo(programma).fileName() + ".err");
    // The server goes with the test, even when the test crashes.
    p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    p->start(programma, argomenti);
    p->waitForStarted(5000);
    m_processi.push_back(std::move(p));
    return m_processi.back().get();
}

QString ServerSuono::Pactl(const QStringList &argomenti, bool *riuscito) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + m_cartella.path() + "/pulse/native");
    env.insert("PULSE_CLIENTCONFIG", m_cartella.path() + "/client.conf");
    env.insert("PULSE_COOKIE", m_cartella.path() + "/cookie");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), argomenti);
    const bool finito = p.waitForFinished(5000);
    if (riuscito)
        *riuscito = finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString ServerSuono::Avvia()
{
    if (!m_cartella.isValid())
        return QStringLiteral("no temporary folder");
    QStringList mancano;
    for (const auto &[programma, pacchetto] : Programmi(m_tipo))
        if (QStandardPaths::findExecutable(programma).isEmpty())
            mancano << QStringLiteral("%1 (%2)").arg(programma, pacchetto);
    if (!mancano.isEmpty())
        return "missing, install them with tools/prepara.sh: " + mancano.join(", ");

    const QString dir = m_cartella.path();
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(dir + "/pulse");
    QDir().mkpath(dir + "/casa/.config");
    QFile conf(dir + "/client.conf");
    if (!conf.open(QIODevice::WriteOnly) || conf.write("autospawn = no\n") < 0)
        return QStringLiteral("cannot write the client configuration");
    conf.close();
    const QString presa = dir + "/pulse/native";

    if (m_tipo == Tipo::PulseAudio) {
        // As root too: a private server needs no system-wide set-up.
        Lancia(QStringLiteral("pulseaudio"), {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false",
                                              "--realtime=no", "--high-priority=no", "--log-target=stderr", "-L",
                                              "module-native-protocol-unix socket=" + presa + " auth-anonymous=1", "-L",
                                              "module-null-sink sink_name=" + Sink + " rate=44100 channels=2"});
    } else {
        // WirePlumber will not run without a session bus. Its socket goes in
        // the private folder too: the session configuration would put it in
        // /tmp, where nobody removes it after a kill.
        QProcess *bus = Lancia(QStringLiteral("dbus-daemon"),
                               {"--session", "--nofork", "--print-address=1", "--address=unix:dir=" + dir});
        const QString indirizzo = dir + "/dbus-daemon.out";
        QDeadlineTimer scadenza(10000);
        while (!scadenza.hasExpired() && bus->state() == QProcess::Running) {
            QFile f(indirizzo);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains('\n')) {
                f.seek(0);
                m_bus = QString::fromUtf8(f.readLine()).trimmed();
                break;
            }
            QThread::msleep(20);
        }
        if (m_bus.isEmpty())
            return QStringLiteral("the session bus did not start");
        // WirePlumber gives up at once («Failed to connect to PipeWire») when
        // PipeWire does not listen yet, as a busy machine often has it, and
        // so does pipewire-pulse: they start once PipeWire answers on each
        // socket it makes (pipewire-0, and pipewire-0-manager where PipeWire
        // has one for the session manager), each announced by its lock file.
        QProcess *pipewire = Lancia(QStringLiteral("pipewire"), {});
        const auto ascolta = [&dir] {
            QStringList prese{QStringLiteral("pipewire-0")};
            for (const QString &blocco : QDir(dir).entryList({"pipewire-0*.lock"}, QDir::Files))
                prese << blocco.chopped(5);
            return std::all_of(prese.cbegin(), prese.cend(),
                               [&dir](const QString &p) { return Risponde(dir + "/" + p); });
        };
        QDeadlineTimer attesa(45000);
        while (!ascolta()) {
            if (pipewire->state() != QProcess::Running)
                return QStringLiteral("pipewire stopped%1").arg(Diario());
            if (attesa.hasExpired())
                return QStringLiteral("PipeWire did not start: it does not listen on %1/pipewire-0%2")
                    .arg(dir, Diario());
            QThread::msleep(20);
        }
        Lancia(QStringLiteral("wireplumber"), {});
        Lancia(QStringLiteral("pipewire-pulse"), {});
    }

    // Up when its null sink is there (and, for PipeWire, once made, the
    // default). Three servers and a session bus can take a while to come up
    // beside a whole suite on a busy machine.
    QDeadlineTimer scadenza(45000);
    bool pronto = false;
    bool caricato = false;
    QString visto = QStringLiteral("no answer to pactl");
    while (!pronto && !scadenza.hasExpired()) {
        for (const auto &p : m_processi)
            if (p->state() != QProcess::Running)
                return QStringLiteral("%1 stopped%2").arg(p->program(), Diario());
        bool riuscito = false;
        const QString sink = Pactl({"list", "short", "sinks"}, &riuscito);
        if (riuscito && m_tipo == Tipo::PipeWire && !caricato) {
            Pactl({"load-module", "module-null-sink", "sink_name=" + Sink}, &caricato);
            visto = caricato ? QStringLiteral("the null sink asked for") : QStringLiteral("the null sink refused");
        } else if (riuscito && sink.contains(Sink)) {
            if (m_tipo == Tipo::PipeWire)
                Pactl({"set-default-sink", Sink});
            const QString predefinito = Pactl({"get-default-sink"}).trimmed();
            pronto = m_tipo == Tipo::PulseAudio || predefinito == Sink;
            visto = QStringLiteral("the default sink is «%1»").arg(predefinito);
        } else if (riuscito) {
            visto = QStringLiteral("the sinks are «%1»").arg(sink.simplified());
        }
        if (!pronto)
            QThread::msleep(50);
    }
    if (!pronto)
        return QStringLiteral("%1 did not start: last, %2%3").arg(Nome(m_tipo), visto, Diario());

    // Someone listening, as the end-to-end run does: a null sink that
    // nobody listens to renders two seconds at a time, and a sound the
    // server plays from its cache then stays listed until the next block.
    // Asked for 20 ms, the sink keeps time as a sound card does.
    Lancia(QStringLiteral("parec"), {"-d", Sink + ".monitor", "--latency-msec=20", "--raw"});

    Imposta("PULSE_SERVER", ("unix:" + presa).toUtf8());
    Imposta("PULSE_CLIENTCONFIG", (dir + "/client.conf").toUtf8());
    Imposta("PULSE_COOKIE", (dir + "/cookie").toUtf8());
    return {};
}

QString ServerSuono::Diario() const
{
    // The servers' own last words: their folder goes with the test.
    QString detto;
    for (const auto &p : m_processi) {
        QFile f(m_cartella.path() + "/" + QFileInfo(p->program()).fileName() + ".err");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList righe = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        if (!righe.isEmpty())
            detto +=
                QStringLiteral("; %1 said: %2").arg(p->program(), righe.mid(qMax(0, righe.size() - 3)).join(" | "));
    }
    return detto;
}

void ServerSuono::Ferma()
{
    for (auto i = m_processi.rbegin(); i != m_processi.rend(); ++i) {
        (*i)->kill();
        (*i)->waitForFinished(5000);
    }
    m_processi.clear();
    m_bus.clear();
}

void ServerSuono::Congela()
{
    // The process that serves the PulseAudio socket.
    for (const auto &p : m_processi)
        if (p->program() == QLatin1String("pulseaudio") || p->program() == QLatin1String("pipewire-pulse"))
            ::kill(pid_t(p->processId()), SIGSTOP);
}

void ServerSuono::Scongela()
{
    for (const auto &p : m_processi)
        if (p->program() == QLatin1String("pulseaudio") || p->program() == QLatin1String("pipewire-pulse"))
            ::kill(pid_t(p->processId()), SIGCONT);
}

QStringList ServerSuono::Flussi() const
{
    QStringList indici;
    for (const QString &riga : Pactl({"list", "short", "sink-inputs"}).split('\n', Qt::SkipEmptyParts))
        indici << riga.section('\t', 0, 0);
    return indici;
}

QStringList ServerSuono::Campioni() const
{
    QStringList nomi;
    for (const QString &riga : Pactl({"list", "short", "samples"}).split('\n', Qt::SkipEmptyParts))
        nomi << riga.section('\t', 1, 1);
    return nomi;
}
