#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QProcess;

// A sound server of the test's own, as a desktop has one: PulseAudio, or
// PipeWire with its PulseAudio server (and WirePlumber, which PipeWire
// needs to route a stream, on a private session bus), whose only output is
// a null sink. Everything lives in a private folder, so tests that each
// start one run side by side; Avvia() points this process's sound clients
// (libpulse, hence libcanberra and Qt Multimedia) at it, and the destructor
// stops the server and puts the environment back. The server's processes
// die with the test, should it crash.
class ServerSuono
{
public:
    enum class Tipo { PulseAudio, PipeWire };

    explicit ServerSuono(Tipo tipo = Tipo::PulseAudio);
    ~ServerSuono();
    ServerSuono(const ServerSuono &) = delete;
    ServerSuono &operator=(const ServerSuono &) = delete;

    // Starts the server and waits until its null sink is the default one.
    // Empty when it runs; otherwise what went wrong, naming the package of
    // a missing program.
    QString Avvia();
    // Kills the server at once, as when it crashes or is stopped: its
    // clients find their connection closed.
    void Ferma();
    // Stops the server where it stands (SIGSTOP), as a stuck driver or a
    // Bluetooth headset gone astray does: it is up, its socket takes
    // connections and requests, but nothing is answered until Scongela()
    // (SIGCONT). pactl would wait too: Flussi() and Campioni() only after.
    void Congela();
    void Scongela();

    // The playback streams (sink inputs) the server has now, by index.
    // This server has no other client, so they are all the test's own.
    QStringList Flussi() const;
    // The names of the samples in the server's cache.
    QStringList Campioni() const;

    static QString Nome(Tipo tipo) { return tipo == Tipo::PulseAudio ? "PulseAudio" : "PipeWire"; }

private:
    QProcess *Lancia(const QString &programma, const QStringList &argomenti);
    QString Pactl(const QStringList &argomenti, bool *riuscito = nullptr) const;
    // The last lines each server wrote on stderr, for a message.
    QString Diario() const;
    void Imposta(const char *nome, const QByteArray &valore);

    Tipo m_tipo;
    QTemporaryDir m_cartella;
    QString m_bus;
    std::vector<std::unique_ptr<QProcess>> m_processi;
    QHash<QByteArray, QByteArray> m_prima; // the variables this process had before
};
