#include "frame/GuardiaTasti.h"

#include "frame/RipetizioneX11.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <cstring>

namespace {
// A press of a key held down longer than this since its last press is a new
// press: its release went to another program, and the key is down no more.
// Every keyboard repeats well within it (X11's longest usual delay is 1 s).
constexpr quint64 AttesaMassimaRipetizione = 2000;

quint64 Chiave(const QKeyEvent *e)
{
    // The key itself where the platform names it (Return and the keypad's
    // Enter are two keys), else the key Qt makes of it.
    if (e->nativeScanCode() != 0)
        return (quint64(1) << 32) | e->nativeScanCode();
    return quint64(quint32(e->key()));
}
}

GuardiaTasti::GuardiaTasti()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

GuardiaTasti *GuardiaTasti::Istanza()
{
    // One per application, made on first use and gone with the application.
    static QPointer<GuardiaTasti> istanza;
    if (!istanza)
        istanza = new GuardiaTasti;
    return istanza;
}

void GuardiaTasti::Installa()
{
    GuardiaTasti *g = Istanza();
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const bool senzaRilasci = x11 && RipetizioneX11::SenzaRilasci();
    g->m_coppie = x11 && !senzaRilasci;
    // Where a held key sends presses alone, every release the server sends
    // is the key let go, even one that Qt drops for a window under a modal
    // box: the guard hears them all, or Enter that opened the box would stay
    // down for it and hold back the Enter that answers the box.
    if (senzaRilasci) {
        qApp->installNativeEventFilter(g);
        // A release that comes while the window manager moves the focus
        // from a closing window to a new one reaches no window of ours at
        // all: Enter that left the title would stay down for the menu, and
        // the next Enter would be taken for its repeat. Whenever one of our
        // windows gets the keyboard, the server says which keys are down.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, g, [g](QWindow *finestra) {
            if (finestra)
                g->RiallineaColServer(finestra);
        });
    }
}

void GuardiaTasti::RiallineaColServer(QWindow *finestra)
{
    unsigned char mappa[32];
    if (!RipetizioneX11::TastiGiu(mappa))
        return;
    bool chiedi = false;
    for (auto it = m_tasti.begin(); it != m_tasti.end(); ++it) {
        const quint64 chiave = it.key();
        if (!(chiave >> 32) || !it->giu || !it->rilasciInArrivo.isEmpty())
            continue;
        const quint32 codice = quint32(chiave) & 0xff;
        if (!(mappa[codice / 8] & (1u << (codice % 8)))) {
            it->suAlServer = true;
            chiedi = true;
        }
    }
    // The key is up now, but the events the server sent before may still
    // be on their way, its repeats among them: the server's time, which
    // comes behind them, tells them from a new press.
    if (chiedi && !RipetizioneX11::ChiediOra(finestra->winId())) {
        for (Stato &s : m_tasti)
            s.suAlServer = false;
    }
}

bool GuardiaTasti::nativeEventFilter(const QByteArray &tipo, void *messaggio, qintptr *)
{
    if (tipo != QByteArrayLiteral("xcb_generic_event_t") || !messaggio)
        return false;
    // Qt reads the server's events in batches and hands their key events
    // on afterwards: a release seen here may come after presses of the
    // same key that have yet to reach a window. It counts from its time on.
    quint32 ora = 0;
    if (RipetizioneX11::Ora(messaggio, ora)) {
        for (Stato &s : m_tasti) {
            if (s.suAlServer)
                Rilascio(s, ora);
        }
        return false;
    }
    // An xcb key event: its type in the first byte (the top bit says it was
    // sent by another client), the key's code in the second, which Qt gives
    // as the key event's native scan code, and its time from the fifth.
    const auto *byte = static_cast<const unsigned char *>(messaggio);
    constexpr unsigned char RilascioTasto = 3;
    if ((byte[0] & 0x7f) == RilascioTasto) {
        std::memcpy(&ora, byte + 4, sizeof ora);
        Rilascio(m_tasti[(quint64(1) << 32) | byte[1]], ora);
    }
    return false;
}

void GuardiaTasti::Rilascio(Stato &s, quint64 quando)
{
    s.suAlServer = false;
    // A key whose releases never reach a window (each child's press
    // answering a box that closes with it) keeps only its latest few.
    if (s.rilasciInArrivo.size() >= 16)
        s.rilasciInArrivo.removeFirst();
    s.rilasciInArrivo.append(quando);
}

bool GuardiaTasti::RilasciatoPrima(Stato &s, quint64 t, bool compreso)
{
    // The server's clock counts milliseconds in 32 bits, and turns over
    // every 49 days.
    const auto prima = [t, compreso](quint64 r) {
        const auto distanza = qint32(quint32(t) - quint32(r));
        return distanza > 0 || (compreso && distanza == 0);
    };
    bool rilasciato = false;
    while (!s.rilasciInArrivo.isEmpty() && prima(s.rilasciInArrivo.first())) {
        s.rilasciInArrivo.removeFirst();
        rilasciato = true;
    }
    return rilasciato;
}

void GuardiaTasti::CoppieDelloStessoIstante(bool si) { Istanza()->m_coppie = si; }

void GuardiaTasti::Arma()
{
    GuardiaTasti *g = Istanza();
    for (Stato &s : g->m_tasti) {
        if (s.giu)
            s.bloccato = true;
    }
}

bool GuardiaTasti::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Every key event reaches its window first, and the widget with the
    // focus from there: the guard looks at it once, on the window.
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || m_inoltro || !oggetto->isWindowType())
        return false;
    auto *e = static_cast<QKeyEvent *>(evento);
    return tipo == QEvent::KeyPress ? Premuto(oggetto, e) : Rilasciato(e);
}

bool GuardiaTasti::Premuto(QObject *finestra, QKeyEvent *e)
{
    Stato &s = m_tasti[Chiave(e)];
    const quint64 t = e->timestamp();
    // The server let the key go before this press, and that release has
    // not come as an event (Qt drops one meant for a window a box blocks):
    // the key was up in between, and this press is a new one.
    if (t != 0 && RilasciatoPrima(s, t, false)) {
        s.giu = false;
        s.bloccato = false;
    }
    bool ripetizione = e->isAutoRepeat();
    // A key with no timestamp is one Qt held back for a screen reader and
    // hands on as a copy, without the key's time or scan code; its release
    // is lost when the window it was meant for has gone meanwhile (a message
    // box answered by that very press). Such a press is a repeat only when
    // Qt says so: a stale "down" would make the child's next press of the
    // key a repeat, and it would do nothing.
    if (s.giu && !ripetizione && t != 0)
        ripetizione = t >= s.ultimaPressione && t - s.ultimaPressione <= AttesaMassimaRipetizione;
    // Where the server puts a release before each repeat, the two carry one
    // timestamp: that release was no release, and the key stays as it was.
    if (!s.giu && !ripetizione && m_coppie && s.rilasciato && t == s.ultimoRilascio && t != 0) {
        ripetizione = true;
        s.bloccato = s.bloccatoAlRilascio;
    }
    s.rilasciato = false;
    if (!ripetizione)
        s.bloccato = false;
    s.giu = true;
    s.ultimaPressione = t;
    if (s.bloccato)
        return true;
    if (!ripetizione || e->isAutoRepeat())
        return false;
    // Qt did not see it was a repeat: the window gets it marked as one.
    QKeyEvent copia(QEvent::KeyPress, e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                    e->nativeModifiers(), e->text(), true, quint16(e->count()), e->device());
    copia.setTimestamp(e->timestamp());
    m_inoltro = true;
    QCoreApplication::sendEvent(finestra, &copia);
    m_inoltro = false;
    e->setAccepted(copia.isAccepted());
    return true;
}

bool GuardiaTasti::Rilasciato(QKeyEvent *e)
{
    Stato &s = m_tasti[Chiave(e)];
    // A release Qt knows to be a repeat's leaves the key down.
    if (e->isAutoRepeat())
        return s.bloccato;
    if (e->timestamp() != 0)
        RilasciatoPrima(s, e->timestamp(), true);
    const bool bloccato = s.bloccato;
    s.giu = false;
    s.bloccato = false;
    s.rilasciato = true;
    s.ultimoRilascio = e->timestamp();
    s.bloccatoAlRilascio = bloccato;
    return bloccato;
}
