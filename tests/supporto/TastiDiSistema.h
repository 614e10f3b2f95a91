#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// Keys as the window system sends them: to the window that has the
// keyboard, with the key's scan code (X11's key code) and its time, so that
// the program's key guard sees them as it sees a real keyboard's.
namespace TastiDiSistema {
struct Tasto
{
    Qt::Key codice;
    quint32 scansione; // X11's key code
    QString testo;
    Qt::KeyboardModifiers modificatori;
};

inline const Tasto Invio{Qt::Key_Return, 36, QStringLiteral("\r"), Qt::NoModifier};
inline const Tasto InvioTastierino{Qt::Key_Enter, 104, QStringLiteral("\r"), Qt::KeypadModifier};
inline const Tasto Spazio{Qt::Key_Space, 65, QStringLiteral(" "), Qt::NoModifier};
inline const Tasto Esc{Qt::Key_Escape, 9, QString(QChar(27)), Qt::NoModifier};
// Enter as Qt hands it on after holding it back for a screen reader: a copy
// with neither the key's scan code nor its time.
inline const Tasto InvioDelLettore{Qt::Key_Return, 0, QStringLiteral("\r"), Qt::NoModifier};

// The window the keyboard goes to now, as the window system decides it.
inline QWindow *FinestraAttiva()
{
    QCoreApplication::processEvents();
    QWidget *w = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    return w ? w->windowHandle() : nullptr;
}

// The key event "tipo" of "t" at the time "quando", to the window with the
// keyboard; false when no window has it.
inline bool MandaAllaFinestra(QEvent::Type tipo, const Tasto &t, quint64 quando, bool ripetuto = false)
{
    QWindow *finestra = FinestraAttiva();
    if (!finestra)
        return false;
    QKeyEvent e(tipo, t.codice, t.modificatori, t.scansione, 0, 0, t.testo, ripetuto);
    e.setTimestamp(quando);
    QCoreApplication::sendEvent(finestra, &e);
    QCoreApplication::processEvents();
    return true;
}
} // namespace TastiDiSistema
