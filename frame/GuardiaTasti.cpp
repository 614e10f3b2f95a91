#include "frame/GuardiaTasti.h"

#include "frame/RipetizioneX11.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace {
// A press of a key held down longer than its repeat delay since its last
// press is a new press: its release went to another program, and the key is
// down no more. Where the platform does not tell its delay, no keyboard's
// usual one is longer than this (Windows' longest is 1 s); and a busy
// server may stamp a repeat this much later than its delay.
constexpr quint64 AttesaSenzaServer = 2000;
constexpr quint64 MargineRipetizione = 1000;

// The keys that answer a window: a button's Enter and Space, a box's
// default button and Escape.
bool RispondeAFinestra(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool Modificatore(int tasto)
{
    return tasto == Qt::Key_Alt || tasto == Qt::Key_Control || tasto == Qt::Key_Shift || tasto == Qt::Key_Meta
           || tasto == Qt::Key_AltGr;
}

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
    m_orologio.start();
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
    g->m_x11 = x11;
    g->m_senzaRilasci = senzaRilasci;
    // The server's events, before Qt hands them on: its time, which tells
    // when a window came up, and where a held key sends presses alone,
    // every release the server sends, which is the key let go, even one
    // that Qt drops for a window under a modal box: the guard hears them
    // all, or Enter that opened the box would stay down for it and hold
    // back the Enter that answers the box.
    if (x11)
        qApp->installNativeEventFilter(g);
    if (senzaRilasci) {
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
        // The server's own time for the window that has just come up,
        // later than the guess from the last key's: a press made before
        // it, still on its way, is known for what it is.
        if (m_soglia.attesaOra) {
            m_soglia.attesaOra = false;
            if (!m_soglia.conOra || qint32(ora - quint32(m_soglia.ora)) > 0) {
                m_soglia.ora = ora;
                m_soglia.conOra = true;
            }
        }
        return false;
    }
    if (!m_senzaRilasci)
        return false;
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

void GuardiaTasti::ArmaFinestra(QWidget *finestra)
{
    Arma();
    GuardiaTasti *g = Istanza();
    g->m_soglia.attiva = true;
    g->m_soglia.finestra = finestra ? finestra->window() : nullptr;
    // A window already on screen (the screen again, once its box has
    // closed) counts from now; one still to come, from when it shows.
    const QWindow *w = g->m_soglia.finestra ? g->m_soglia.finestra->windowHandle() : nullptr;
    g->m_soglia.mostrata = w && w->isExposed();
    g->SogliaDaOra();
}

void GuardiaTasti::SogliaDaOra()
{
    m_soglia.locale = m_orologio.elapsed();
    m_soglia.conOra = OraStimata(m_soglia.ora);
    // The guess may be early by as long as the last key waited in the
    // queue: the X server tells its time exactly, behind what it sent.
    m_soglia.attesaOra = m_x11 && m_soglia.mostrata && m_soglia.finestra
                         && RipetizioneX11::ChiediOra(m_soglia.finestra->winId());
}

bool GuardiaTasti::OraStimata(quint64 &ora) const
{
    if (!m_conUltimaOra)
        return false;
    ora = m_ultimaOra + quint64(m_orologio.elapsed() - m_ultimaOraLocale);
    return true;
}

bool GuardiaTasti::TroppoPresto(quint64 t)
{
    if (!m_soglia.attiva)
        return false;
    const qint64 intervallo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const qint64 ora = m_orologio.elapsed();
    bool presto = false;
    if (t != 0 && m_soglia.conOra)
        // The press's own time, however late it is read: a press queued
        // while a slow machine built the window is as early as it was made.
        // Signed: the server's clock turns over every 49 days.
        presto = qint32(quint32(t) - quint32(m_soglia.ora)) <= intervallo;
    else if (t == 0)
        // A press handed on late by Qt, with no time of its own.
        presto = ora - m_soglia.locale <= intervallo;
    if (!presto) {
        m_soglia.attiva = false;
        return false;
    }
    // A burst goes on: the next press is measured from this one.
    m_soglia.locale = ora;
    if (t != 0)
        m_soglia.ora = t;
    return true;
}

quint64 GuardiaTasti::AttesaRipetizione(bool rileggi)
{
    if (m_attesaRipetizione == 0 || rileggi) {
        unsigned ritardo = 0;
        unsigned intervallo = 0;
        m_attesaRipetizione = AttesaSenzaServer;
        if (RipetizioneX11::Ripetizione(ritardo, intervallo))
            m_attesaRipetizione = qMax(AttesaSenzaServer, quint64(qMax(ritardo, intervallo)) + MargineRipetizione);
    }
    return m_attesaRipetizione;
}

bool GuardiaTasti::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Every key event reaches its window first, and the widget with the
    // focus from there: the guard looks at it once, on the window.
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Expose) {
        // The window that has just come up can be seen from now on.
        if (m_soglia.attiva && !m_soglia.mostrata && m_soglia.finestra && oggetto == m_soglia.finestra->windowHandle()
            && static_cast<QWindow *>(oggetto)->isExposed()) {
            m_soglia.mostrata = true;
            SogliaDaOra();
        }
        return false;
    }
    if (tipo == QEvent::ShortcutOverride && !m_inoltro)
        return Scorciatoia(static_cast<QKeyEvent *>(evento));
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || m_inoltro || !oggetto->isWindowType())
        return false;
    auto *e = static_cast<QKeyEvent *>(evento);
    if (e->timestamp() != 0) {
        m_conUltimaOra = true;
        m_ultimaOra = e->timestamp();
        m_ultimaOraLocale = m_orologio.elapsed();
    }
    if (tipo == QEvent::KeyRelease && !e->isAutoRepeat())
        m_scorciatoie.remove(Chiave(e));
    return tipo == QEvent::KeyPress ? Premuto(oggetto, e) : Rilasciato(e);
}

bool GuardiaTasti::Scorciatoia(QKeyEvent *e)
{
    // Qt offers every press to the shortcuts before any window has it, and
    // a press a shortcut takes never comes to a window: the guard keeps
    // such a key here, from Qt's question to the control with the focus.
    const quint64 t = e->timestamp();
    if (t == 0 || Modificatore(e->key()))
        return false;
    const quint64 chiave = Chiave(e);
    const auto it = m_scorciatoie.constFind(chiave);
    // The question goes up from the control to its parents: one press,
    // seen once.
    if (it != m_scorciatoie.constEnd() && *it == t)
        return false;
    bool ripetizione = e->isAutoRepeat();
    if (!ripetizione && it != m_scorciatoie.constEnd() && t >= *it) {
        ripetizione = t - *it <= AttesaRipetizione(false);
        if (!ripetizione)
            ripetizione = t - *it <= AttesaRipetizione(true);
    }
    m_scorciatoie[chiave] = t;
    if (!ripetizione)
        return false;
    // The control takes the key as a key: no shortcut acts on a repeat, and
    // the press goes on to the window as any other.
    e->accept();
    return true;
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
    // The server's delay may have been set longer since it was read: it is
    // asked again before a late press is taken for a new one.
    if (s.giu && !ripetizione && t != 0 && t >= s.ultimaPressione) {
        ripetizione = t - s.ultimaPressione <= AttesaRipetizione(false);
        if (!ripetizione)
            ripetizione = t - s.ultimaPressione <= AttesaRipetizione(true);
    }
    // Where the server puts a release before each repeat, the two carry one
    // timestamp: that release was no release, and the key stays as it was.
    if (!s.giu && !ripetizione && m_coppie && s.rilasciato && t == s.ultimoRilascio && t != 0) {
        ripetizione = true;
        s.bloccato = s.bloccatoAlRilascio;
    }
    s.rilasciato = false;
    if (!ripetizione)
        s.bloccato = RispondeAFinestra(e) && TroppoPresto(t);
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
