#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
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
//
// A window that has just come up (a screen, a message box, or the screen
// again once its box has closed) answers no press made before the child
// could see it: a press of a key that answers a window (Enter, Space, the
// keypad's Enter, Escape) within the double-click interval of the window
// showing, or of the press that brought it, does nothing there, nor does
// its release. A burst of such presses does nothing as a whole, each one
// measured from the one before, as a burst of clicks does; other keys pass,
// and a child typing digits loses none.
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
    // As Arma, for a window that has just come up (or is about to): the
    // keys that answer a window also do nothing there until the
    // double-click interval since it showed has passed without one.
    static void ArmaFinestra(QWidget *finestra);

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
    // Qt's question about a shortcut, put to the control with the focus
    // before the press itself: a repeat of a key held down goes to the
    // window as a key, and no shortcut (F10) acts on it.
    bool Scorciatoia(QKeyEvent *e);
    // The keys the server has up again, though no release of theirs has
    // come (it went to another window on the way to "finestra"), are up
    // here too, blocked or not, from the server's time on.
    void RiallineaColServer(QWindow *finestra);
    // Whether a press of a key that answers a window, at the server's time
    // "t" (0: unknown), comes too soon after the window came up.
    bool TroppoPresto(quint64 t);
    // The server's time now, as near as the last key event tells it: never
    // later than the truth, since that event may have waited in the queue.
    bool OraStimata(quint64 &ora) const;
    // The longest a held key waits between a press and its next repeat, as
    // the server has it set (its delay before the first repeat, which a
    // child with motor difficulties may have set to seconds), with room for
    // a busy server. "rileggi" asks the server again.
    quint64 AttesaRipetizione(bool rileggi);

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
    // Keys down as Qt last asked about them as shortcuts: when.
    QHash<quint64, quint64> m_scorciatoie;

    // The window that has just come up, and since when its answering keys
    // count: by the server's time where a key event has told it, else by
    // the program's own clock.
    struct Soglia
    {
        bool attiva = false;
        QPointer<QWidget> finestra;
        bool mostrata = false;
        bool conOra = false;
        quint64 ora = 0;
        // The X server has been asked for its time, and has yet to say it.
        bool attesaOra = false;
        qint64 locale = 0;
    };
    // The window's moment is now.
    void SogliaDaOra();
    Soglia m_soglia;
    QElapsedTimer m_orologio;
    // The last key event with the server's time, and when it reached the
    // guard by the program's clock.
    bool m_conUltimaOra = false;
    quint64 m_ultimaOra = 0;
    qint64 m_ultimaOraLocale = 0;
    // The server's repeat delay and interval as last read, in ms (0: not
    // read, or not known on this platform).
    quint64 m_attesaRipetizione = 0;
    bool m_inoltro = false;
    bool m_coppie = false;
    bool m_x11 = false;
    bool m_senzaRilasci = false;
};
