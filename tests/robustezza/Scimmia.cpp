/*
 * Plays random input on a main window, one event for each call of Agisci. An open pop-up is dealt
 * with first; otherwise a kind of event is drawn and handed to the helper for clicks, keys, typing
 * or the menu bar, which sends it to the window and describes it in an Evento. The Evento also
 * carries what the caller needs to judge the outcome, such as how many answers the event may have
 * given. One flag, m_appenaScrittoGiusto, lives from one call to the next, so that an answer just
 * typed is often confirmed with Enter.
 */
#include "Scimmia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {
// Shares its name with the method Scimmia::Tasto, which is why code inside the class writes
// ::Tasto for this type.
struct Tasto
{
    Qt::Key codice;
    // The text the key event carries, read as Latin-1; empty for keys that type nothing.
    const char *testo;
};

// Keys a child may hit. Enter and the space bar come often, since they
// confirm and press.
const Tasto Tasti[] = {
    {Qt::Key_Return, "\r"},   {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},     {Qt::Key_Space, " "},
    {Qt::Key_Tab, "\t"},      {Qt::Key_Backtab, ""},  {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"},
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Left, ""},     {Qt::Key_Right, ""},       {Qt::Key_Up, ""},
    {Qt::Key_Down, ""},       {Qt::Key_Home, ""},     {Qt::Key_End, ""},         {Qt::Key_PageUp, ""},
    {Qt::Key_Insert, ""},     {Qt::Key_F1, ""},       {Qt::Key_F10, ""},         {Qt::Key_Alt, ""},
    {Qt::Key_Shift, ""},      {Qt::Key_Control, ""},  {Qt::Key_Menu, ""},        {Qt::Key_0, "0"},
    {Qt::Key_3, "3"},         {Qt::Key_9, "9"},       {Qt::Key_A, "a"},          {Qt::Key_V, "v"},
    {Qt::Key_Z, "z"},         {Qt::Key_X, "x"},       {Qt::Key_C, "c"},          {Qt::Key_Minus, "-"},
    {Qt::Key_Period, "."},    {Qt::Key_Comma, ","},   {Qt::Key_Slash, "/"},      {Qt::Key_Plus, "+"},
};

// The keys that can confirm an answer or press a button; Tasto counts one possible answer for
// each.
bool Conferma(Qt::Key k) { return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space; }

// The key that types one character, as a keyboard would report it.
Qt::Key CodiceDi(QChar c)
{
    // Qt numbers the digit and letter keys in a row, as ASCII does, so the distance from the first
    // one is enough: 'c' is 2 past 'a' and gives Key_A + 2, Key_C. Small and capital letters give
    // the same key, and the case travels in the event's text.
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return Qt::Key(Qt::Key_0 + (u - u'0'));
    if (u >= u'a' && u <= u'z')
        return Qt::Key(Qt::Key_A + (u - u'a'));
    if (u >= u'A' && u <= u'Z')
        return Qt::Key(Qt::Key_A + (u - u'A'));
    switch (u) {
    case u' ':
        return Qt::Key_Space;
    case u'.':
        return Qt::Key_Period;
    case u',':
        return Qt::Key_Comma;
    case u'-':
        return Qt::Key_Minus;
    case u'+':
        return Qt::Key_Plus;
    case u'/':
        return Qt::Key_Slash;
    // Accents, symbols and the like have no key here; the text sent with the event carries them
    // alone.
    default:
        return Qt::Key_unknown;
    }
}

// Pieces of text outside plain ASCII digits: accents, other digits, blanks
// that are not blanks, marks, control characters, a character beyond 16 bits.
const char16_t *const Pezzi[] = {
    u"à",      u"è",      u"ù",  u"½",  u"²",   u"\u0663", u"\uff13", u"\u00a0", u"\u200b",     u"\u200f",
    u"\ufeff", u"\u0301", u"\r", u"\n", u"\t",  u"\x01",   u"\u2028", u"\ufffd", u"\U0001F600", u"\u2212",
    u"e",      u"E",      u"&H", u"0x", u"inf", u"nan",    u"\"",     u"'",      u"\\",         u"%",
};

// Decoded as UTF-8 because of the accent in "sì"; one entry holds two blanks in a row.
const char *const Parole[] = {"tre", "ventiquattro", "mezzo", "un  terzo", "sì", "no", "Esci"};
}

// Makes text of one of nine kinds. The result may be empty or thousands of characters long, so
// callers that type it key by key cut it first.
QString Scimmia::TestoQualsiasi()
{
    QString t;
    switch (Intero(0, 8)) {
    case 0:
        // The length is drawn once, as the loop starts, and then counted down; drawing it in the
        // condition would change it at every turn.
        for (int i = Intero(1, 4); i > 0; --i)
            t += QChar(u'0' + Intero(0, 9));
        break;
    case 1:
        // A number with an optional fraction and sign, such as -57, then -57.8, then "+-57.8": the
        // plus is put in front of negative numbers too.
        t = QString::number(Intero(-200, 200));
        if (Probabile(0.5))
            t += QLatin1Char('.') + QString::number(Intero(0, 99));
        if (Probabile(0.3))
            t.prepend(QLatin1Char('+'));
        break;
    case 2:
        for (int i = Intero(1, 12); i > 0; --i)
            t += QChar(char16_t(Intero(32, 126)));
        break;
    case 3:
        // Digits mixed with the odd pieces above, about half and half, so that some texts are
        // nearly numbers.
        for (int i = Intero(1, 8); i > 0; --i)
            t += Probabile(0.5) ? QString::fromUtf16(Pezzi[Intero(0, int(std::size(Pezzi)) - 1)])
                                : QString(QChar(u'0' + Intero(0, 9)));
        break;
    case 4:
        for (int i = Intero(1, 6); i > 0; --i)
            t += QString(QChar(u'0' + Intero(0, 9))) + QStringLiteral(" \t\n").at(Intero(0, 2));
        break;
    case 5: {
        // Far longer than a box shows: a number too large for a double.
        const int n = Intero(300, 3000);
        // One place more than the digits, for the point that may be inserted below.
        t.reserve(n + 1);
        for (int i = 0; i < n; ++i)
            t += QChar(u'0' + Intero(0, 9));
        if (Probabile(0.3))
            t.insert(Intero(0, n), QLatin1Char('.'));
        break;
    }
    // Empty text is a case of its own: nothing to type, or an empty string to paste or commit.
    case 6:
        break;
    case 7:
        t = QString::fromUtf8(Parole[Intero(0, int(std::size(Parole)) - 1)]);
        break;
    default:
        for (int i = Intero(1, 20); i > 0; --i) {
            // Starts at 1 to leave out the null character. Half of a surrogate pair drawn alone is
            // no character, so it becomes a question mark.
            char16_t u = char16_t(Intero(1, 0xFFFF));
            if (QChar::isSurrogate(u))
                u = u'?';
            t += QChar(u);
        }
        break;
    }
    return t;
}

// Both callbacks may be left empty: without "guida" no useful click is drawn, and without "giusta"
// arbitrary text replaces the right answer.
Scimmia::Evento Scimmia::Agisci(QMainWindow *schermo, const Suggeritore &giusta, const Guida &guida)
{
    Evento e;
    // The pop-up test must come first, since ChiudiTendine uses the active pop-up without checking
    // that there is one. Handling it is the whole event for this call.
    if (QApplication::activePopupWidget() && ChiudiTendine()) {
        e.tipo = Tipo::Tendina;
        e.descrizione = QStringLiteral("pop-up menu item or Escape");
        m_appenaScrittoGiusto = false;
        return e;
    }
    QMenuBar *barra = schermo->menuBar();
    // Read before anything is sent, because the event itself may take the keyboard from the menu
    // bar or close the screen.
    const bool tastiera = barra->activeAction() || barra->hasFocus();

    Tipo tipo;
    QWidget *utile = guida ? guida() : nullptr;
    // Just after an answer, Enter comes 60 times in 100. The useful click gets its 15 in 100 from
    // what is left, so about 6 in 100 then, and the weights below share the rest.
    if (m_appenaScrittoGiusto && Probabile(0.6)) {
        tipo = Tipo::Invio;
    } else if (utile && Probabile(0.15)) {
        tipo = Tipo::ClicUtile;
    } else {
        // A weight's position is the number of the Tipo it draws, so the table must follow the
        // order of that enumeration. The weights are relative: they add up to 100.5, so the first
        // kind comes about 18 times in 100.
        static const double pesi[] = {
            18,  3,  2, 4,     // clicks
            14,  4,  4, 3, 16, // keys
            12,  10, 2, 2, 2,  // text, focus moves
            1.5, 1,  1, 1,     // menu bar, activation
        };
        std::discrete_distribution<int> scelta(std::begin(pesi), std::end(pesi));
        tipo = Tipo(scelta(m_motore));
    }
    // Cleared before the event is played, so the extra chance of Enter lasts for one call unless
    // another answer is typed now.
    m_appenaScrittoGiusto = false;

    switch (tipo) {
    case Tipo::Clic:
        e = Clic(schermo, 1, false);
        break;
    case Tipo::ClicUtile:
        e = Clic(schermo, 1, false, utile);
        break;
    case Tipo::ClicDoppio:
        e = Clic(schermo, 2, false);
        break;
    case Tipo::ClicDestro:
        e = Clic(schermo, 1, true);
        break;
    case Tipo::ClicVuoto:
        e = ClicVuoto(schermo);
        break;
    case Tipo::Tasto:
    case Tipo::SoloPremuto:
    case Tipo::SoloRilasciato:
    case Tipo::InvioTenuto:
    case Tipo::Invio:
    case Tipo::Tabulazione:
        e = Tasto(schermo, tipo);
        break;
    case Tipo::Testo: {
        QString t = TestoQualsiasi();
        e = Scrivi(schermo, t.left(40), Probabile(0.3));
        break;
    }
    case Tipo::TestoGiusto: {
        QWidget *casella = QApplication::focusWidget();
        // An empty suggestion means no answer is known for the focused box. Arbitrary text is
        // typed instead, and the flag stays clear.
        QString t = giusta ? giusta(casella) : QString();
        if (t.isEmpty()) {
            e = Scrivi(schermo, TestoQualsiasi().left(40), true);
            break;
        }
        // The right number as a child may write it, or a near miss.
        switch (Intero(0, 9)) {
        // From "12" these cases make " 12 ", "12.0", "12 mele", "12,5", "1 2", "11" or "13", and
        // "12.5"; 7 to 9 leave it as it is.
        case 0:
            t = QLatin1Char(' ') + t + QLatin1Char(' ');
            break;
        case 1:
            t += QStringLiteral(".0");
            break;
        case 2:
            t += QStringLiteral(" mele");
            break;
        case 3:
            t += QStringLiteral(",5");
            break;
        case 4:
            // A one-digit answer has no inside to split and stays whole.
            if (t.size() > 1)
                t.insert(1, QLatin1Char(' '));
            break;
        case 5:
            t = QString::number(t.toInt() + (Probabile(0.5) ? 1 : -1));
            break;
        case 6:
            t += QStringLiteral(".5");
            break;
        default:
            break;
        }
        e = Scrivi(schermo, t, true);
        e.tipo = Tipo::TestoGiusto;
        // Set for the near misses as well, so that they too are often confirmed.
        m_appenaScrittoGiusto = true;
        break;
    }
    case Tipo::Incolla: {
        QGuiApplication::clipboard()->setText(TestoQualsiasi());
        // The text is the control character that goes with Ctrl+V, V being the 22nd letter (0x16).
        // The clipboard text is not shortened, so very long pastes occur.
        QTest::sendKeyEvent(QTest::Click, schermo->windowHandle(), Qt::Key_V, QStringLiteral("\x16"),
                            Qt::ControlModifier);
        e.descrizione = QStringLiteral("Ctrl+V");
        break;
    }
    case Tipo::Composizione: {
        QWidget *w = QApplication::focusWidget();
        const QString t = TestoQualsiasi();
        if (w) {
            // Either text still being composed, which the box shows but does not yet hold, or text
            // committed in one go. Without a focused widget nothing is sent and the description
            // stays empty.
            if (Probabile(0.3)) {
                QInputMethodEvent composto(t.left(20), {});
                QApplication::sendEvent(w, &composto);
                e.descrizione = QStringLiteral("input method composing \"%1\"").arg(t.left(20));
            } else {
                QInputMethodEvent finito;
                finito.setCommitString(t);
                QApplication::sendEvent(w, &finito);
                e.descrizione = QStringLiteral("input method commits %1 characters").arg(t.size());
            }
        }
        break;
    }
    case Tipo::Azzera:
        // 0, 1 and 2 are positions on the menu bar, so these three cases depend on the order of
        // its entries.
        e = Menu(schermo, 0);
        break;
    case Tipo::Informazioni:
        e = Menu(schermo, 1);
        break;
    case Tipo::Esci:
        e = Menu(schermo, 2);
        break;
    case Tipo::Riattiva:
        QApplication::setActiveWindow(nullptr);
        // Lets the loss of activation be handled before the window becomes active again.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(schermo);
        e.descrizione = QStringLiteral("window deactivated and activated again");
        break;
    case Tipo::Tendina:
        break; // never drawn: an open pop-up is dealt with before the draw
    }
    // Set after the helpers, which return a whole new Evento. The kind drawn is kept even when a
    // helper fell back to something else, such as a click on an empty spot.
    e.tipo = tipo;
    e.tastieraSulMenu = tastiera;
    // Work the event left queued runs before the caller looks at the result. The screen may be
    // gone by now, so only the Evento is used from here.
    QCoreApplication::processEvents();
    return e;
}

Scimmia::Evento Scimmia::Clic(QMainWindow *schermo, int volte, bool destro, QWidget *su)
{
    Evento e;
    QList<QWidget *> bersagli;
    // A given widget is clicked as it is. Otherwise any visible control with some area will do,
    // disabled ones included; separate windows such as menus are left out.
    if (su)
        bersagli << su;
    else
        for (QWidget *w : schermo->centralWidget()->findChildren<QWidget *>())
            if (!w->isWindow() && w->isVisibleTo(schermo) && w->width() > 0 && w->height() > 0)
                bersagli << w;
    if (bersagli.isEmpty())
        return ClicVuoto(schermo);
    QWidget *w = bersagli[Intero(0, int(bersagli.size()) - 1)];
    const QPoint dentro(Intero(0, w->width() - 1), Intero(0, w->height() - 1));
    // The click goes to the window, not to the widget, so Qt delivers it to whatever lies on top
    // there. For a widget at 100,40 the inner point 5,3 becomes 105,43.
    const QPoint p = w->mapTo(schermo, dentro);
    const Qt::MouseButton tasto = destro ? Qt::RightButton : Qt::LeftButton;
    if (volte == 2)
        QTest::mouseDClick(schermo->windowHandle(), tasto, {}, p);
    else
        QTest::mouseClick(schermo->windowHandle(), tasto, {}, p);
    e.descrizione = QStringLiteral("%1 click on %2 at %3,%4")
                        .arg(destro       ? QStringLiteral("right")
                             : volte == 2 ? QStringLiteral("double")
                                          : QStringLiteral("left"),
                             w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName())
                        .arg(dentro.x())
                        .arg(dentro.y());
    // A double click may answer twice; a right click counts as no answer.
    e.risposte = destro ? 0 : volte;
    return e;
}

Scimmia::Evento Scimmia::ClicVuoto(QMainWindow *schermo)
{
    Evento e;
    const QRect area = schermo->centralWidget()->geometry();
    // QRect's right and bottom are the last pixels inside: an area 200 wide from 0 gives 0 to 199.
    // The point may still fall on a control, hence one possible answer.
    const QPoint p(Intero(area.left(), area.right()), Intero(area.top(), area.bottom()));
    QTest::mouseClick(schermo->windowHandle(), Qt::LeftButton, {}, p);
    e.descrizione = QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y());
    e.risposte = 1;
    return e;
}

// Enter, held Enter and Tab are sent and returned from their own cases. The other kinds go on to
// draw a modifier and send a press, a release or both.
Scimmia::Evento Scimmia::Tasto(QMainWindow *schermo, Tipo tipo)
{
    Evento e;
    QWindow *finestra = schermo->windowHandle();
    const int ultimo = int(std::size(Tasti)) - 1;
    ::Tasto t = Tasti[Intero(0, ultimo)];
    Qt::KeyboardModifiers mod;
    switch (tipo) {
    case Tipo::Invio: {
        t = Probabile(0.8) ? ::Tasto{Qt::Key_Return, "\r"} : ::Tasto{Qt::Key_Enter, "\r"};
        // Qt tells the keypad's Enter from Return by its key code and also by this modifier.
        if (t.codice == Qt::Key_Enter)
            mod = Qt::KeypadModifier;
        // The press alone may close the screen and destroy its window; the release is sent only if
        // the window is still there.
        QPointer<QWindow> guardata(finestra);
        QTest::sendKeyEvent(QTest::Press, finestra, t.codice, QString::fromLatin1(t.testo), mod);
        if (guardata)
            QTest::sendKeyEvent(QTest::Release, finestra, t.codice, QString::fromLatin1(t.testo), mod);
        e.descrizione = t.codice == Qt::Key_Enter ? QStringLiteral("keypad Enter") : QStringLiteral("Enter");
        e.risposte = 1;
        return e;
    }
    case Tipo::InvioTenuto: {
        // As X11 reports a held key: the press, then release and press
        // again marked as auto-repeat, then the real release.
        const int ripetizioni = Intero(1, 6);
        // Enter on the menu bar's "Esci", then Yes, closes the screen.
        QPointer<QWindow> guardata(finestra);
        QTest::simulateEvent(finestra, true, Qt::Key_Return, {}, QStringLiteral("\r"), false);
        for (int i = 0; i < ripetizioni && guardata; ++i) {
            QTest::simulateEvent(finestra, false, Qt::Key_Return, {}, QStringLiteral("\r"), true);
            QTest::simulateEvent(finestra, true, Qt::Key_Return, {}, QStringLiteral("\r"), true);
        }
        if (guardata)
            QTest::simulateEvent(finestra, false, Qt::Key_Return, {}, QStringLiteral("\r"), false);
        e.descrizione = QStringLiteral("Enter held down (%1 repeats)").arg(ripetizioni);
        // One answer at most, however many repeats were sent: a held key must not answer again.
        e.risposte = 1;
        return e;
    }
    case Tipo::Tabulazione:
        t = Probabile(0.7) ? ::Tasto{Qt::Key_Tab, "\t"} : ::Tasto{Qt::Key_Backtab, ""};
        // Shift+Tab reaches Qt as Key_Backtab with Shift held.
        if (t.codice == Qt::Key_Backtab)
            mod = Qt::ShiftModifier;
        QTest::sendKeyEvent(QTest::Click, finestra, t.codice, QString::fromLatin1(t.testo), mod);
        e.descrizione = t.codice == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
        return e;
    case Tipo::SoloPremuto:
    case Tipo::SoloRilasciato:
        // Half of the lone presses and releases are Enter, where a missing half matters more than
        // on an arrow key.
        if (Probabile(0.5))
            t = ::Tasto{Qt::Key_Return, "\r"};
        break;
    default:
        break;
    }
    QString testo = QString::fromLatin1(t.testo);
    // One value each for Ctrl, Shift and Alt; the other seven leave the key plain.
    switch (Intero(0, 9)) {
    case 0:
        mod = Qt::ControlModifier;
        // Ctrl with a letter types a control character: A gives 1, C gives 3.
        if (t.codice >= Qt::Key_A && t.codice <= Qt::Key_Z)
            testo = QChar(char16_t(t.codice - Qt::Key_A + 1));
        break;
    case 1:
        mod = Qt::ShiftModifier;
        testo = testo.toUpper();
        break;
    case 2:
        mod = Qt::AltModifier;
        break;
    default:
        break;
    }
    const QTest::KeyAction azione = tipo == Tipo::SoloPremuto      ? QTest::Press
                                    : tipo == Tipo::SoloRilasciato ? QTest::Release
                                                                   : QTest::Click;
    QTest::sendKeyEvent(azione, finestra, t.codice, testo, mod);
    e.descrizione = QStringLiteral("key %1%2 %3")
                        .arg(QKeySequence(mod | t.codice).toString(), QString(),
                             azione == QTest::Press     ? QStringLiteral("pressed")
                             : azione == QTest::Release ? QStringLiteral("released")
                                                        : QStringLiteral("pressed and released"));
    // A lone release counts too, since Qt's buttons click when the space bar comes up, and an
    // earlier event may have pressed it.
    e.risposte = Conferma(t.codice) ? 1 : 0;
    // Only a plain Escape going down asks to go back; with a modifier, or as a lone release, it
    // does not.
    e.chiedeRitorno = t.codice == Qt::Key_Escape && mod == Qt::NoModifier && azione != QTest::Release;
    return e;
}

Scimmia::Evento Scimmia::Scrivi(QMainWindow *schermo, const QString &testo, bool selezionaPrima)
{
    Evento e;
    // A blank typed while the menu bar has the keyboard may choose "Esci":
    // after a Yes the screen is gone, and nothing more is typed.
    QPointer<QWindow> finestra = schermo->windowHandle();
    // Ctrl+A selects what the box holds, so the first character typed replaces it.
    if (selezionaPrima)
        QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (int i = 0; i < testo.size() && finestra; ++i) {
        QString c(testo.at(i));
        // A character beyond 16 bits takes two units and must arrive in one key event, as U+1F600
        // does. A first half left at the end, where the text was cut, goes alone.
        if (testo.at(i).isHighSurrogate() && i + 1 < testo.size())
            c += testo.at(++i);
        QTest::sendKeyEvent(QTest::Click, finestra, CodiceDi(c.at(0)), c, Qt::NoModifier);
    }
    // Each blank may press the focused button, so this is the most answers the text can give: "un
    // terzo" counts 2.
    e.risposte = int(testo.count(QLatin1Char(' ')));
    e.descrizione =
        QStringLiteral("typed%1 \"%2\"").arg(selezionaPrima ? QStringLiteral(" over everything") : QString(), testo);
    return e;
}

Scimmia::Evento Scimmia::Menu(QMainWindow *schermo, int voce)
{
    Evento e;
    QMenuBar *barra = schermo->menuBar();
    const QList<QAction *> voci = barra->actions();
    // With no such entry nothing is clicked, and the Evento comes back without a description.
    if (voce >= voci.size())
        return e;
    // The entry's rectangle is in the bar's own coordinates, so the point is mapped to the window
    // before the click.
    const QRect r = barra->actionGeometry(voci[voce]);
    const QPoint p = barra->mapTo(schermo, QPoint(Intero(r.left(), r.right()), Intero(r.top(), r.bottom())));
    // The screen may be gone once the click has been handled.
    e.descrizione = QStringLiteral("menu \"%1\"").arg(voci[voce]->text().trimmed());
    QTest::mouseClick(schermo->windowHandle(), Qt::LeftButton, {}, p);
    return e;
}

// Must be called with a pop-up open. Returns true on every path, whether it closed the pop-up or
// chose an item.
bool Scimmia::ChiudiTendine()
{
    auto *tendina = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!tendina) {
        QApplication::activePopupWidget()->close();
        return true;
    }
    QList<QAction *> voci;
    // Entries that open a further menu are left out: choosing one would run no command.
    for (QAction *a : tendina->actions())
        if (a->isEnabled() && !a->isSeparator() && !a->menu())
            voci << a;
    if (voci.isEmpty() || Probabile(0.4)) {
        QTest::keyClick(tendina, Qt::Key_Escape);
    } else {
        QAction *a = voci[Intero(0, int(voci.size()) - 1)];
        // The menu is closed before its command runs, so that whatever the command opens does not
        // find the pop-up still in front.
        tendina->close();
        a->trigger();
    }
    QCoreApplication::processEvents();
    return true;
}
