#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>

class QKeyEvent;
class QWindow;

// A key held down acts once, wherever it lands. The guard watches every key
// event on its way into a window and keeps, for each key, whether it is down:
// a press of a key that is already down is the key's auto-repeat, and reaches
// the window marked as such, whatever the platform said (Qt on X11 marks a
// repeat only when the next press is already queued, which on a busy machine
// it often is not). Once armed (a screen, a question or a message box has
// just come up), the keys that are down at that moment do nothing at all,
// neither their repeats nor their release, until they have been let go: Enter
// held on the button that opened a screen does not go on to answer there.
// Two separate presses of the same key are two presses, however quick.
class GuardiaTasti : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Puts the guard on the application, once. On X11 it also asks the
    // server to send a held key as presses alone, without the release it
    // otherwise puts before every repeat: a release that comes is then the
    // real one. Where the server will not, the guard takes a release and a
    // press of one key with one timestamp for a repeat's pair.
    static void Installa();

    // Whether a release and a press of one key with one timestamp are taken
    // for a repeat's pair: only where an X server sends them so, since
    // synthetic input elsewhere may give two real presses one millisecond.
    static void CoppieDelloStessoIstante(bool si);

    // The keys that are down now do nothing until they are released.
    static void Arma();

    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    // The X server's own key releases, seen before Qt hands them to a
    // window: one meant for a window that a message box blocks never reaches
    // eventFilter, and the key would seem down for good.
    bool nativeEventFilter(const QByteArray &tipo, void *messaggio, qintptr *risultato) override;

private:
    GuardiaTasti();
    static GuardiaTasti *Istanza();
    bool Premuto(QObject *finestra, QKeyEvent *e);
    bool Rilasciato(QKeyEvent *e);
    // The keys the server has up again, though no release of theirs has
    // come (it went to another window on the way to "finestra"), are up
    // here too, blocked or not, from the server's time on.
    void RiallineaColServer(QWindow *finestra);

    struct Stato
    {
        bool giu = false;
        // Down when the guard was armed: nothing until it is released.
        bool bloccato = false;
        quint64 ultimaPressione = 0;
        // The last release, for an X server that puts one before every repeat
        // (with the same timestamp as the repeat's press).
        quint64 ultimoRilascio = 0;
        bool rilasciato = false;
        bool bloccatoAlRilascio = false;
        // The times of the key's releases that the server has sent and no
        // window has had yet, oldest first.
        QList<quint64> rilasciInArrivo;
        // Up at the server, with no release of its own seen: the server's
        // time, once it comes, stands for the release.
        bool suAlServer = false;
    };
    // A release of the key at the server's time "quando".
    static void Rilascio(Stato &s, quint64 quando);
    // Drops the releases in arrival from before "t" (and at "t" itself, if
    // "compreso"): whether there were any.
    static bool RilasciatoPrima(Stato &s, quint64 t, bool compreso);
    QHash<quint64, Stato> m_tasti;
    bool m_inoltro = false;
    bool m_coppie = false;
};
