// A monkey on every exercise screen: tens of thousands of seeded random
// events, and after each one the invariants that hold whatever the child
// does. The seed is printed; MONKEY_SEED=<seed> replays a run, and
// MONKEY_EVENTI=<n> changes the number of events per screen.
#include "Banco.h"
#include "Istantanea.h"
#include "Scimmia.h"

#include "app/FormMenu.h"
#include "core/LeggiNumero.h"
#include "core/Palette16.h"
#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/EtichettaNome.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/FormEsercizio.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <optional>

namespace {
// Used when MONKEY_SEED is unset or does not parse, so that plain runs of the test repeat the same
// events from one run to the next.
constexpr std::uint64_t SemeFisso = 20240611;
#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every event costs some three times as much.
constexpr int EventiFissi = 10000;
#else
constexpr int EventiFissi = 20000;
#endif

// An unset variable reads as an empty text, which does not parse, so ok stays false and the fixed
// seed is used. Zero does parse and is accepted as a seed, unlike the zero that Eventi() turns
// down.
std::uint64_t Seme()
{
    bool ok = false;
    const qulonglong s = qEnvironmentVariable("MONKEY_SEED").toULongLong(&ok);
    return ok ? s : SemeFisso;
}

// Text that is no number, a value too large for an int, zero and negatives all fall back to
// EventiFissi, so a mistyped variable cannot leave a run with no events that passes without
// checking anything.
int Eventi()
{
    bool ok = false;
    const int n = qEnvironmentVariable("MONKEY_EVENTI").toInt(&ok);
    return ok && n > 0 ? n : EventiFissi;
}

// What one event did to the score. The monkey does not report it: Controlla works it out from how
// far the two counts moved, and the screen's own rules then take it as given.
enum class Esito { Nessuno, Esatta, Errata, Azzerata };

// What the counts and their captions should be, followed event by event.
struct Conteggi
{
    int esatti = 0;
    int errati = 0;
    // The two flags are separate because the captions are: after a first right answer one shows "
    // 1" while the other still shows "0". Both go back to true when the whole struct is replaced
    // by a fresh one on a reset or a new entry.
    bool esattiAzzerati = true;
    bool erratiAzzerati = true;

    // A count that was never raised, or was reset, reads "0" with nothing before it, while a
    // counted one has a leading blank: (0, true) gives "0" and (3, false) gives " 3". The
    // comparison in Controlla is exact, so the blank matters.
    QString Didascalia(int conta, bool azzerata) const
    {
        return conta == 0 && azzerata ? QStringLiteral("0") : QLatin1Char(' ') + QString::number(conta);
    }
};

// Both faces showing is the state as designed, before any answer; one face alone is the verdict on
// the last answer. Nessuna is never legitimate and exists so that Controlla can report it.
enum class Facce { Disegno, Successo, Insuccesso, Nessuna };

// Visibility comes from the snapshot and f only says which widgets to look up, so the same
// function serves for the state before an event and for the state after it.
Facce StatoFacce(const Istantanea &s, const FormEsercizio *f)
{
    const bool si = s.Visibile(f->ComandoIconaSi);
    const bool no = s.Visibile(f->ComandoIconaNo);
    if (si && no)
        return Facce::Disegno;
    if (si)
        return Facce::Successo;
    if (no)
        return Facce::Insuccesso;
    return Facce::Nessuna;
}

// Names a widget for the error texts. The null case is a real one, since
// QApplication::focusWidget() returns null when nothing has the focus; a widget without an object
// name is told by its class.
QString Nome(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where the focus should be can only be judged while the screen is the active window and neither a
// pop-up nor the menu bar holds the keyboard; otherwise a correct program would be reported. The
// cast is unchecked, so schermo must be a QMainWindow.
bool FuocoVerificabile(QWidget *schermo)
{
    return QApplication::activeWindow() == schermo && !QApplication::activePopupWidget()
           && !static_cast<QMainWindow *>(schermo)->menuBar()->activeAction();
}

// The checks of one screen's own rules, after an event whose outcome the
// frame's checks have already worked out. Each returns an empty text or
// what went wrong.
struct Regole
{
    // The rules are owned and destroyed through a unique_ptr to this base, which needs the
    // destructor to be virtual.
    virtual ~Regole() = default;
    // Called each time the screen is opened, also after a return to the menu, with the same rules
    // object. An override must therefore refresh whatever it remembers from one event to the next,
    // or the first event would be compared with the previous visit.
    virtual QString Entrata(FormEsercizio *) { return {}; }
    // Runs after the frame's checks have passed, and only if the screen is still open: an event
    // that went back to the menu never gets here. The question read from f is the one after the
    // event, so anything needed from the earlier one has to be kept by the rules.
    virtual QString Dopo(FormEsercizio *f, const Istantanea &prima, const Istantanea &dopo, const Scimmia::Evento &e,
                         Esito esito) = 0;
    // The text that would be right in the given box now, or an empty text when the box is not one
    // this screen asks about. The monkey calls it while acting, to type right answers that chance
    // alone would seldom find.
    virtual QString Giusta(FormEsercizio *f, QWidget *casella) = 0;
    // The widget whose click brings the question forward, or null when the screen has no such help
    // to give.
    virtual QWidget *Utile(FormEsercizio *) { return nullptr; }
    // Figures of the run worth printing: how often each state was reached.
    virtual QString Riepilogo() { return {}; }
};

struct RegoleForm5 : Regole
{
    explicit RegoleForm5(Banco &b)
        : banco(b)
    {
    }
    // Held by reference, so the bench must outlive the rules; scimmia() declares it first, and it
    // is therefore destroyed after them.
    Banco &banco;
    // The bench's count of re-seedings at the last check. That count only makes sense as a
    // difference between two events.
    int semine = 0;

    QString Domanda(Form5 *f)
    {
        const DomandaForm5 &d = f->Domanda();
        // The denominator's range is tested first, and the short circuit then keeps a zero from
        // reaching the remainder and the divisions. With denominator 6, 42 passes (42 / 6 = 7), 44
        // fails because it leaves a remainder, and 66 fails because 66 / 6 is 11.
        if (d.Denominatore < 2 || d.Denominatore > 10 || d.Numeratore < 1 || d.Numeratore > d.Denominatore
            || d.Intero % d.Denominatore != 0 || d.Intero / d.Denominatore < 1 || d.Intero / d.Denominatore > 10)
            return QStringLiteral("question out of range: %1").arg(d.Testo());
        if (f->Label3->text() != d.Testo())
            return QStringLiteral("Label3 shows \"%1\" for %2").arg(f->Label3->text(), d.Testo());
        return {};
    }

    QString Entrata(FormEsercizio *f) override
    {
        // Taken again at each entry, so that seeding done up to this point, opening the screen
        // included, is not charged to the first event.
        semine = banco.caso.Semine;
        auto *g = static_cast<Form5 *>(f);
        if (!g->Text1->text().isEmpty())
            return QStringLiteral("Text1 not empty on entry");
        return Domanda(g);
    }

    QString Dopo(FormEsercizio *f, const Istantanea &prima, const Istantanea &dopo, const Scimmia::Evento &,
                 Esito esito) override
    {
        auto *g = static_cast<Form5 *>(f);
        // The question is checked before the outcome, because a wrong question would make the
        // later messages about focus or text misleading.
        if (QString d = Domanda(g); !d.isEmpty())
            return d;
        if (!dopo.Abilitato(g->Text1))
            return QStringLiteral("Text1 disabled");
        if (FuocoVerificabile(f) && QApplication::focusWidget() != g->Text1)
            return QStringLiteral("the focus left Text1 for %1").arg(Nome(QApplication::focusWidget()));
        // The difference is taken before the stored count is brought up to date; swapped, it would
        // come out as 0 every time and the check on a right answer would fail.
        const int nuoveSemine = banco.caso.Semine - semine;
        semine = banco.caso.Semine;
        // A right answer has to re-seed exactly once and any other outcome not at all, so both a
        // missing and a surplus re-seeding are caught.
        if (esito == Esito::Esatta) {
            if (nuoveSemine != 1)
                return QStringLiteral("a new question re-seeded %1 times").arg(nuoveSemine);
            if (!dopo.Testo(g->Text1).isEmpty())
                return QStringLiteral("Text1 not emptied for the new question");
        } else {
            if (nuoveSemine != 0)
                return QStringLiteral("re-seeded without a right answer");
            if (dopo.Testo(g->Label3) != prima.Testo(g->Label3))
                return QStringLiteral("the question changed without a right answer");
        }
        // This screen keeps one fixed background, unlike the others, whose colour belongs to the
        // question.
        if (dopo.Sfondo(f->centralWidget()) != QColor(0, 255, 255))
            return QStringLiteral("the background left cyan");
        return {};
    }

    QString Giusta(FormEsercizio *f, QWidget *casella) override
    {
        auto *g = static_cast<Form5 *>(f);
        return casella == g->Text1 ? QString::number(g->Domanda().Atteso()) : QString();
    }
};

// The picture box shows the question's own picture, and shows it (the test
// content is complete).
QString ControllaImmagine(const RiquadroImmagine *box, const QString &atteso)
{
    // The path is compared first, then the state: a box can hold the right path and still have
    // failed to show the picture, and the two failures deserve different messages.
    if (box->Percorso() != atteso)
        return QStringLiteral("Image1 shows %1 for %2").arg(box->Percorso(), atteso);
    if (box->StatoImmagine() != RiquadroImmagine::Stato::Mostrata)
        return QStringLiteral("Image1 could not show %1").arg(atteso);
    return {};
}

struct RegoleForm1 : Regole
{
    explicit RegoleForm1(Banco &b)
        : banco(b)
    {
    }
    Banco &banco;

    QString Domanda(Form1 *f, const Istantanea &s)
    {
        if (QString e = ControllaImmagine(f->Image1, f->Domanda().Percorso(banco.cartella)); !e.isEmpty())
            return e;
        const QString nome = f->Domanda().NomeFile();
        // The expected answer is tied to the file name: a question with PartiUguali true must show
        // a picture whose name starts with "sino/s", one with false a picture starting with
        // "sino/n". A mismatch would mean the child is marked against the wrong drawing.
        const QString atteso = f->Domanda().PartiUguali ? QStringLiteral("sino/s") : QStringLiteral("sino/n");
        if (!nome.startsWith(atteso))
            return QStringLiteral("picture %1 for PartiUguali %2").arg(nome).arg(f->Domanda().PartiUguali);
        if (s.Sfondo(f->centralWidget()) != f->Domanda().Sfondo)
            return QStringLiteral("the background is not the question's");
        return {};
    }

    QString Entrata(FormEsercizio *f) override
    {
        // Remembered before the checks, as the starting point for the first event's comparison.
        percorso = static_cast<Form1 *>(f)->Image1->Percorso();
        return Domanda(static_cast<Form1 *>(f), Istantanea(f));
    }

    QString Dopo(FormEsercizio *f, const Istantanea &prima, const Istantanea &dopo, const Scimmia::Evento &,
                 Esito esito) override
    {
        auto *g = static_cast<Form1 *>(f);
        if (QString e = Domanda(g, dopo); !e.isEmpty())
            return e;
        if (!dopo.Abilitato(g->Command1) || !dopo.Abilitato(g->Command2))
            return QStringLiteral("a button was disabled");
        // Only a change without a right answer is an error. The opposite, a right answer that
        // leaves the same path, is not reported, since a new question may draw the same picture
        // again.
        if (esito != Esito::Esatta && prima.Di(g->Image1) && g->Image1->Percorso() != percorso && !percorso.isEmpty())
            return QStringLiteral("the picture changed without a right answer");
        // Brought up to date only after the comparison above, so that it holds the path seen at
        // the previous event when the next one is checked.
        percorso = g->Image1->Percorso();
        return {};
    }

    // The two buttons are this screen's answers, so there is no text to suggest for any box.
    QString Giusta(FormEsercizio *, QWidget *) override { return {}; }

    QString percorso;
};

// Form2 and Form3: the numerator box, then the denominator box.
struct RegoleDueCaselle : Regole
{
    // These four give the shared checks access to the boxes and the expected values of the screen
    // at hand. The values are those of the question now on show, which after a right answer is
    // already the new one.
    virtual CasellaRisposta *Numeratore(FormEsercizio *f) = 0;
    virtual CasellaRisposta *Denominatore(FormEsercizio *f) = 0;
    virtual int NumeratoreAtteso(FormEsercizio *f) = 0;
    virtual int DenominatoreAtteso(FormEsercizio *f) = 0;
    // The question on show is the one drawn; empty when it is.
    virtual QString Domanda(FormEsercizio *f, const Istantanea &s) = 0;
    // A text that tells one question from the next on screen.
    virtual QString Impronta(FormEsercizio *f, const Istantanea &s) = 0;
    // Not read from the program's own variables but worked out by Leggi from which box is enabled,
    // that is, from what the child can see.
    enum class Stato { Numeratore, Denominatore };

    // Exactly one of the two boxes must be enabled; both or neither is an error, and then stato is
    // left unset. Callers may use stato only when the returned text is empty.
    QString Leggi(FormEsercizio *f, const Istantanea &s, Stato &stato, bool fuoco = true)
    {
        CasellaRisposta *t1 = Numeratore(f);
        CasellaRisposta *t2 = Denominatore(f);
        const bool a1 = s.Abilitato(t1);
        const bool a2 = s.Abilitato(t2);
        if (a1 && !a2) {
            if (!s.Testo(t2).isEmpty())
                return QStringLiteral("Text2 disabled but not empty while the numerator is asked");
            stato = Stato::Numeratore;
        } else if (!a1 && a2) {
            stato = Stato::Denominatore;
        } else {
            return QStringLiteral("Text1 %1 and Text2 %2")
                .arg(a1 ? "enabled" : "disabled", a2 ? "enabled" : "disabled");
        }
        // The focus is live and not part of what s is asked here, so this check fits only a
        // snapshot just taken. Dopo passes fuoco as false for the earlier snapshot, whose focus
        // may rightly have been on the other box.
        if (fuoco && FuocoVerificabile(f)) {
            QWidget *atteso = stato == Stato::Numeratore ? t1 : t2;
            if (QApplication::focusWidget() != atteso)
                return QStringLiteral("the focus is on %1, not on %2")
                    .arg(Nome(QApplication::focusWidget()), Nome(atteso));
        }
        return {};
    }

    QString Entrata(FormEsercizio *f) override
    {
        const Istantanea s(f);
        Stato stato;
        if (QString e = Leggi(f, s, stato); !e.isEmpty())
            return e;
        if (stato != Stato::Numeratore || !s.Testo(Numeratore(f)).isEmpty())
            return QStringLiteral("the numerator is not asked, with an empty box, on entry");
        // Kept because, by the time a right answer is checked, the form already holds the next
        // question and the denominator that was answered can no longer be read from it.
        denominatorePrima = DenominatoreAtteso(f);
        return Domanda(f, s);
    }

    QString Dopo(FormEsercizio *f, const Istantanea &prima, const Istantanea &dopo, const Scimmia::Evento &e,
                 Esito esito) override
    {
        // Both states are filled in by Leggi, and each call returns at once on an error, so
        // neither is read before it has a value.
        Stato prim, dop;
        if (QString x = Leggi(f, prima, prim, false); !x.isEmpty())
            return QStringLiteral("before: ") + x;
        if (QString x = Leggi(f, dopo, dop); !x.isEmpty())
            return x;
        if (QString x = Domanda(f, dopo); !x.isEmpty())
            return x;
        CasellaRisposta *t1 = Numeratore(f);
        CasellaRisposta *t2 = Denominatore(f);
        const bool stessaDomanda = Impronta(f, prima) == Impronta(f, dopo);
        switch (esito) {
        case Esito::Esatta:
            // The numerator is only a step on the way and adds nothing to the score; a right
            // answer is counted when the denominator is accepted, so that is where the event must
            // have started.
            if (prim != Stato::Denominatore)
                return QStringLiteral("a right answer while the numerator was asked");
            if (dop != Stato::Numeratore || !dopo.Testo(t1).isEmpty() || !dopo.Testo(t2).isEmpty())
                return QStringLiteral("the new question does not ask the numerator with empty boxes");
            // The text comes from the earlier snapshot, since the new question has emptied the
            // box. For 3/8 the box held "8" before the event and denominatorePrima is 8; a count
            // raised with "6" in the box is reported here.
            if (LeggiNumero(prima.Testo(t2)) != denominatorePrima)
                return QStringLiteral("the denominator \"%1\" was taken for %2")
                    .arg(prima.Testo(t2))
                    .arg(denominatorePrima);
            break;
        case Esito::Errata:
        case Esito::Azzerata:
            // Neither a wrong answer nor a reset moves the question: a child who misses the
            // denominator is asked for the denominator again, with the accepted numerator still in
            // place.
            if (dop != prim)
                return QStringLiteral("the boxes changed with a wrong answer or a reset");
            if (!stessaDomanda)
                return QStringLiteral("the question changed without a right answer");
            break;
        // Accepting the numerator leaves the counts alone, so it arrives here as no outcome. Of
        // the two possible changes of state, only the one from numerator to denominator is
        // allowed, and only under the conditions below.
        case Esito::Nessuno:
            if (!stessaDomanda)
                return QStringLiteral("the question changed without a right answer");
            if (prim == Stato::Denominatore && dop == Stato::Numeratore)
                return QStringLiteral("back to the numerator without a right denominator");
            if (prim == Stato::Numeratore && dop == Stato::Denominatore) {
                // e.risposte is how many confirmations the event could give; with none, such as a
                // plain move or a menu choice, nothing may have been accepted.
                if (e.risposte == 0)
                    return QStringLiteral("the numerator was taken on an event that confirms nothing");
                if (dopo.Testo(t1) != prima.Testo(t1))
                    return QStringLiteral("the accepted numerator's text changed");
                if (LeggiNumero(prima.Testo(t1)) != NumeratoreAtteso(f))
                    return QStringLiteral("the numerator \"%1\" was taken for %2")
                        .arg(prima.Testo(t1))
                        .arg(NumeratoreAtteso(f));
                if (!dopo.Testo(t2).isEmpty())
                    return QStringLiteral("Text2 not empty when it opened");
            }
            break;
        }
        // Applies to every outcome that stays on the denominator: the closed numerator box is the
        // child's accepted answer and has to stay readable as typed.
        if (dop == Stato::Denominatore && prim == Stato::Denominatore && dopo.Testo(t1) != prima.Testo(t1))
            return QStringLiteral("the accepted numerator changed while the denominator was asked");
        // Last, once the old value has served the check on a right answer; from here on it belongs
        // to the question now on show.
        denominatorePrima = DenominatoreAtteso(f);
        return {};
    }

    QString Giusta(FormEsercizio *f, QWidget *casella) override
    {
        if (casella == Numeratore(f))
            return QString::number(NumeratoreAtteso(f));
        if (casella == Denominatore(f))
            return QString::number(DenominatoreAtteso(f));
        return {};
    }

    int denominatorePrima = 0;
};

struct RegoleForm2 : RegoleDueCaselle
{
    explicit RegoleForm2(Banco &b)
        : banco(b)
    {
    }
    Banco &banco;
    CasellaRisposta *Numeratore(FormEsercizio *f) override { return static_cast<Form2 *>(f)->Text1; }
    CasellaRisposta *Denominatore(FormEsercizio *f) override { return static_cast<Form2 *>(f)->Text2; }
    int NumeratoreAtteso(FormEsercizio *f) override { return static_cast<Form2 *>(f)->Domanda().Numeratore(); }
    int DenominatoreAtteso(FormEsercizio *f) override { return static_cast<Form2 *>(f)->Domanda().Denominatore(); }
    QString Domanda(FormEsercizio *f, const Istantanea &s) override
    {
        auto *g = static_cast<Form2 *>(f);
        const int figura = g->Domanda().Figura;
        // Both ends are valid: 1 and 80 pass, 0 and 81 are reported. It comes before the picture
        // check so that a bad number is named as such and not as a wrong path.
        if (figura < 1 || figura > 80)
            return QStringLiteral("drawing %1 drawn").arg(figura);
        if (s.Sfondo(f->centralWidget()) != g->Domanda().Sfondo)
            return QStringLiteral("the background is not the question's");
        return ControllaImmagine(g->Image1, g->Domanda().Percorso(banco.cartella));
    }
    QString Impronta(FormEsercizio *f, const Istantanea &s) override
    {
        return static_cast<Form2 *>(f)->Image1->Percorso() + s.Sfondo(f->centralWidget()).name();
    }
};

// No bench is needed here: these checks look at texts and colours and at no picture folder.
struct RegoleForm3 : RegoleDueCaselle
{
    CasellaRisposta *Numeratore(FormEsercizio *f) override { return static_cast<Form3 *>(f)->Text1; }
    CasellaRisposta *Denominatore(FormEsercizio *f) override { return static_cast<Form3 *>(f)->Text2; }
    int NumeratoreAtteso(FormEsercizio *f) override { return static_cast<Form3 *>(f)->Domanda().Numeratore; }
    int DenominatoreAtteso(FormEsercizio *f) override { return static_cast<Form3 *>(f)->Domanda().Denominatore; }
    QString Domanda(FormEsercizio *f, const Istantanea &s) override
    {
        auto *g = static_cast<Form3 *>(f);
        const DomandaForm3 &d = g->Domanda();
        // The numerator may equal the denominator but not exceed it: 1/1 and 20/20 pass, 5/4 is
        // reported.
        if (d.Denominatore < 1 || d.Denominatore > 20 || d.Numeratore < 1 || d.Numeratore > d.Denominatore)
            return QStringLiteral("question %1/%2 out of range").arg(d.Numeratore).arg(d.Denominatore);
        if (s.Testo(g->Label3) != d.Nome())
            return QStringLiteral("Label3 shows \"%1\" for \"%2\"").arg(s.Testo(g->Label3), d.Nome());
        const bool denominatore = s.Abilitato(g->Text2);
        // Compares the two sides of the same fact: the question's own state and the box the child
        // finds open. Text2 must be enabled exactly when the question waits for the denominator.
        if (denominatore != (d.Risposta().StatoRisposta() == RispostaFrazione::Stato::AttesaDenominatore))
            return QStringLiteral("the boxes do not follow the question's state");
        if (s.Sfondo(f->centralWidget()) != d.Sfondo)
            return QStringLiteral("the background is not the question's");
        return {};
    }
    QString Impronta(FormEsercizio *f, const Istantanea &s) override
    {
        // The colour is added because the name alone can repeat: the same fraction drawn twice in
        // a row on another background still counts as a new question. Both parts come from the
        // snapshot, so before and after can be compared.
        return s.Testo(static_cast<Form3 *>(f)->Label3) + s.Sfondo(f->centralWidget()).name();
    }
};

struct RegoleForm4 : Regole
{
    // The usual way through is Colorazione, Numeratore, Denominatore, then a new question in
    // Colorazione. Confirming the colours again from Denominatore leads to Entrambe, and a right
    // numerator leads from there back to Denominatore.
    enum class Stato { Colorazione, Numeratore, Denominatore, Entrambe };

    static QString NomeStato(Stato s)
    {
        switch (s) {
        case Stato::Colorazione:
            return QStringLiteral("Colouring");
        case Stato::Numeratore:
            return QStringLiteral("Numerator");
        case Stato::Denominatore:
            return QStringLiteral("Denominator");
        case Stato::Entrambe:
            return QStringLiteral("Both boxes");
        }
        return {};
    }

    // Unlike the screens with two boxes and no colouring, here each of the four combinations of
    // enabled boxes is a state of its own, so there is no error to return.
    static Stato Leggi(Form4 *f, const Istantanea &s)
    {
        const bool a1 = s.Abilitato(f->Text1);
        const bool a2 = s.Abilitato(f->Text2);
        if (a1 && a2)
            return Stato::Entrambe;
        if (a1)
            return Stato::Numeratore;
        if (a2)
            return Stato::Denominatore;
        return Stato::Colorazione;
    }

    // Colorati against the cells of the one visible figure; every other cell white.
    static QString Figura(Form4 *f, const Istantanea &s, int &colorati)
    {
        const DomandaForm4 &d = f->Domanda();
        if (d.Denominatore < 2 || d.Denominatore > 9 || d.Numeratore < 1 || d.Numeratore > d.Denominatore)
            return QStringLiteral("question %1/%2 out of range").arg(d.Numeratore).arg(d.Denominatore);
        // Goes through every frame, not just the expected one, so that a frame left over from the
        // previous question is seen too. For a question in fifths, frame 5 must be visible and the
        // other seven hidden.
        for (int den = 2; den <= 9; ++den)
            if (s.Visibile(f->Cornice(den)) != (den == d.Denominatore))
                return QStringLiteral("frame %1 %2 for a question in %3ths")
                    .arg(den)
                    .arg(s.Visibile(f->Cornice(den)) ? "visible" : "hidden")
                    .arg(d.Denominatore);
        const QColor bianco = Palette16(DomandaForm4::Bianco);
        // Set here and not at the top: if the range or a frame is wrong the caller's value is
        // untouched, which does no harm because callers stop on an error.
        colorati = 0;
        for (CellaForm4 *c : f->Label4) {
            const QColor colore = s.Sfondo(c);
            const bool mostrata = s.Visibile(c);
            if (colore != bianco) {
                // A coloured cell in a hidden figure would be invisible to the child and yet could
                // upset the count, so changing question must leave every other figure white.
                if (!mostrata)
                    return QStringLiteral("hidden cell %1 coloured").arg(c->Indice());
                bool diPalette = false;
                for (int k = 1; k <= 6; ++k)
                    diPalette = diPalette || colore == Palette16(k);
                if (!diPalette)
                    return QStringLiteral("cell %1 has colour %2").arg(c->Indice()).arg(colore.name());
                ++colorati;
            }
        }
        // colorati is counted from the cells on screen, d.Colorati() is the question's own figure.
        // The confirmation is judged on the number, so the two drifting apart would mark a right
        // colouring wrong.
        if (colorati != d.Colorati())
            return QStringLiteral("Colorati is %1 with %2 coloured cells").arg(d.Colorati()).arg(colorati);
        if (s.Testo(f->Label3) != d.Nome())
            return QStringLiteral("Label3 shows \"%1\" for \"%2\"").arg(s.Testo(f->Label3), d.Nome());
        if (s.Sfondo(f->centralWidget()) != d.Sfondo)
            return QStringLiteral("the background is not the question's");
        return {};
    }

    QString Entrata(FormEsercizio *f) override
    {
        auto *g = static_cast<Form4 *>(f);
        const Istantanea s(f);
        int colorati = 0;
        if (QString e = Figura(g, s, colorati); !e.isEmpty())
            return e;
        if (colorati != 0 || Leggi(g, s) != Stato::Colorazione || !s.Testo(g->Text1).isEmpty()
            || !s.Testo(g->Text2).isEmpty())
            return QStringLiteral("a new question is not white with both boxes empty and closed");
        // The new question starts white, so the count starts at 0. perStato is left alone on
        // purpose of the summary, which covers all visits to the screen in the run.
        colori = 0;
        denominatorePrima = g->Domanda().Denominatore;
        return {};
    }

    QString Dopo(FormEsercizio *f, const Istantanea &prima, const Istantanea &dopo, const Scimmia::Evento &e,
                 Esito esito) override
    {
        using T = Scimmia::Tipo;
        auto *g = static_cast<Form4 *>(f);
        int colorati = 0;
        if (QString x = Figura(g, dopo, colorati); !x.isEmpty())
            return x;
        const Stato prim = Leggi(g, prima);
        const Stato dop = Leggi(g, dopo);
        const QString transizione = NomeStato(prim) + QStringLiteral(" -> ") + NomeStato(dop);
        if (dop == Stato::Colorazione && (!dopo.Testo(g->Text1).isEmpty() || !dopo.Testo(g->Text2).isEmpty()))
            return QStringLiteral("Colouring with text in the boxes");
        // Colorazione is left out because no box is open then and there is no expected place for
        // the focus. In Entrambe the numerator is asked again, so Text1 is the one expected.
        if (FuocoVerificabile(f)
            && (dop == Stato::Numeratore || dop == Stato::Entrambe || dop == Stato::Denominatore)) {
            QWidget *atteso = dop == Stato::Denominatore ? g->Text2 : g->Text1;
            // On a move the box that opens takes the focus; within a state
            // the child may have clicked the button or tabbed elsewhere.
            if (prim != dop && QApplication::focusWidget() != atteso)
                return QStringLiteral("%1 without the focus on %2 (it is on %3)")
                    .arg(transizione, Nome(atteso), Nome(QApplication::focusWidget()));
        }
        const bool stessaDomanda = prima.Testo(g->Label3) == dopo.Testo(g->Label3)
                                   && prima.Sfondo(f->centralWidget()) == dopo.Sfondo(f->centralWidget());
        // Compares the cells before and after the event, so it counts net changes: a cell coloured
        // and cleared again by two blanks of one event counts as 0.
        int cambiate = 0;
        for (CellaForm4 *c : g->Label4)
            cambiate += prima.Sfondo(c) != dopo.Sfondo(c);
        // These kinds get the limit of one cell below. ClicDestro is not among them and falls
        // under e.risposte with the keyboard events.
        const bool clic = e.tipo == T::Clic || e.tipo == T::ClicDoppio || e.tipo == T::ClicVuoto
                          || e.tipo == T::ClicUtile;

        if (esito == Esito::Esatta) {
            // The score rises when the denominator is right, and its box is open in these two
            // states only.
            if (prim != Stato::Denominatore && prim != Stato::Entrambe)
                return QStringLiteral("a right answer in %1").arg(NomeStato(prim));
            if (dop != Stato::Colorazione || colorati != 0)
                return QStringLiteral("the new question is not white in Colouring");
            // Old text against the old denominator, kept from the previous check, because the form
            // already holds the next question and has emptied the box.
            if (LeggiNumero(prima.Testo(g->Text2)) != denominatorePrima)
                return QStringLiteral("the denominator \"%1\" was taken for %2")
                    .arg(prima.Testo(g->Text2))
                    .arg(denominatorePrima);
        } else {
            if (!stessaDomanda)
                return QStringLiteral("the question changed without a right answer");
            // A click changes one cell at most; from the keyboard each space
            // bar may colour or clear the cell with the focus, or press the
            // button instead.
            const int limite = clic ? 1 : e.risposte;
            if (cambiate > limite)
                return QStringLiteral("%1 cells changed on one %2")
                    .arg(cambiate)
                    .arg(clic ? QStringLiteral("click") : QStringLiteral("event of %1 blanks").arg(e.risposte));
            // colori is the count at the previous check. With a limit of 2, going from 1 to 3
            // passes and from 1 to 4 is reported.
            if (std::abs(colorati - colori) > qMax(1, limite))
                return QStringLiteral("Colorati went from %1 to %2").arg(colori).arg(colorati);
            // The confirmation that was wrong changes no cell. After a click nothing else
            // happened, so 0 cells may differ; of three blanks one gave the wrong answer, so the
            // other two may have changed at most 2 cells.
            if (esito == Esito::Errata && (dop != prim || cambiate > (clic ? 0 : e.risposte - 1)))
                return QStringLiteral("a wrong answer changed the question's state or cells");
            // Both moves come from confirming the colours: the first opens the numerator, the
            // second opens it again while the denominator is asked.
            const bool conferma = (prim == Stato::Colorazione && dop == Stato::Numeratore)
                                  || (prim == Stato::Denominatore && dop == Stato::Entrambe);
            const bool numeratore = (prim == Stato::Numeratore || prim == Stato::Entrambe)
                                    && dop == Stato::Denominatore;
            // Whatever is neither staying put, nor a confirmation, nor an accepted numerator is
            // refused, for instance Numerator back to Colouring without a new question.
            if (prim != dop && !conferma && !numeratore)
                return QStringLiteral("%1 is no move of the question").arg(transizione);
            // For 3/5 the confirmation must have found three coloured cells. The count after the
            // event can be used because an accepted confirmation is tied to the colours now on
            // show.
            if (conferma && colorati != g->Domanda().Numeratore)
                return QStringLiteral("%1 confirmed with %2 coloured cells for %3")
                    .arg(transizione)
                    .arg(colorati)
                    .arg(g->Domanda().Numeratore);
            if (numeratore) {
                if (e.risposte == 0)
                    return QStringLiteral("the numerator was taken on an event that confirms nothing");
                // The expected value can be read from the form here, without a kept copy, since
                // the question was found unchanged above.
                if (LeggiNumero(prima.Testo(g->Text1)) != g->Domanda().Numeratore)
                    return QStringLiteral("the numerator \"%1\" was taken for %2")
                        .arg(prima.Testo(g->Text1))
                        .arg(g->Domanda().Numeratore);
                if (dopo.Testo(g->Text1) != prima.Testo(g->Text1))
                    return QStringLiteral("the accepted numerator's text changed");
            }
            if (prim == Stato::Colorazione && dop == Stato::Colorazione
                && (!dopo.Testo(g->Text1).isEmpty() || !dopo.Testo(g->Text2).isEmpty()))
                return QStringLiteral("text typed into closed boxes");
        }
        // Stored only when every check has passed; after an error the run stops, so a stale value
        // is never used.
        colori = colorati;
        denominatorePrima = g->Domanda().Denominatore;
        ++perStato[dop];
        return {};
    }

    QString Giusta(FormEsercizio *f, QWidget *casella) override
    {
        auto *g = static_cast<Form4 *>(f);
        if (casella == g->Text1)
            return QString::number(g->Domanda().Numeratore);
        if (casella == g->Text2)
            return QString::number(g->Domanda().Denominatore);
        return {};
    }

    // Random clicks would rarely reach the exact number of coloured cells, and the later states
    // would hardly be tried. This leads there one click at a time, judging afresh from the current
    // colours on each call.
    QWidget *Utile(FormEsercizio *f) override
    {
        auto *g = static_cast<Form4 *>(f);
        const DomandaForm4 &d = g->Domanda();
        if (d.Colorati() == d.Numeratore)
            return g->Command1;
        // Too few coloured cells call for a white one to colour, too many for a coloured one to
        // clear. With numerator 3 and one cell coloured the first visible white cell is returned;
        // with four coloured, the first visible coloured one.
        const bool serveColore = d.Colorati() < d.Numeratore;
        for (CellaForm4 *c : g->Label4)
            if (c->isVisibleTo(f) && (d.ColoreCella(c->Indice()) == DomandaForm4::Bianco) == serveColore)
                return c;
        return nullptr;
    }

    // A state that was never reached prints as 0, because indexing the map creates the missing
    // entry. A 0 here tells that the run did not try that state at all.
    QString Riepilogo() override
    {
        return QStringLiteral("events ending in Colouring %1, Numerator %2, Denominator %3, Both boxes %4")
            .arg(perStato[Stato::Colorazione])
            .arg(perStato[Stato::Numeratore])
            .arg(perStato[Stato::Denominatore])
            .arg(perStato[Stato::Entrambe]);
    }

    int colori = 0;
    int denominatorePrima = 0;
    std::map<Stato, int> perStato;
};

// A number outside 1 to 5 gives null, which scimmia() checks before using the rules. A new screen
// needs a case here as well as a row in scimmia_data().
std::unique_ptr<Regole> RegoleDi(int n, Banco &banco)
{
    switch (n) {
    case 1:
        return std::make_unique<RegoleForm1>(banco);
    case 2:
        return std::make_unique<RegoleForm2>(banco);
    case 3:
        return std::make_unique<RegoleForm3>();
    case 4:
        return std::make_unique<RegoleForm4>();
    case 5:
        return std::make_unique<RegoleForm5>(banco);
    default:
        return nullptr;
    }
}
}

class TestScimmia : public QObject
{
    Q_OBJECT
private slots:
    void scimmia_data();
    void scimmia();

private:
    // domandePrima, informazioniPrima, prima and risposta all describe the moment before the event
    // and must be collected before the monkey acts. atteso is both read and brought up to date;
    // tornatoAlMenu tells the caller that f is no longer the screen on show.
    QString Controlla(Banco &banco, FormEsercizio *f, Regole &regole, Conteggi &atteso, const Istantanea &prima,
                      const Scimmia::Evento &e, int domandePrima, int informazioniPrima, bool risposta,
                      bool &tornatoAlMenu);
    QString ControllaEntrata(Banco &banco, FormEsercizio *f, Regole &regole);
};

// Qt Test pairs this with scimmia() by the _data suffix and runs that once per row, so each screen
// passes or fails by itself and can be run alone by its row name.
void TestScimmia::scimmia_data()
{
    QTest::addColumn<int>("schermo");
    for (int n = 1; n <= 5; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(n))) << n;
}

QString TestScimmia::ControllaEntrata(Banco &banco, FormEsercizio *f, Regole &regole)
{
    // Comes first because everything below reads from f.
    if (!f)
        return QStringLiteral("the screen did not open");
    if (banco.punteggio.ContaEsatti() != 0 || banco.punteggio.ContaErrati() != 0)
        return QStringLiteral("counts not 0 on entry");
    if (f->EtichettaEsatti->text() != QLatin1String("0") || f->EtichettaErrati->text() != QLatin1String("0"))
        return QStringLiteral("captions not \"0\" on entry");
    if (StatoFacce(Istantanea(f), f) != Facce::Disegno)
        return QStringLiteral("faces not as designed on entry");
    // The frame is known to be in its starting state by now, so the screen's rules need to look
    // only at their own question.
    return regole.Entrata(f);
}

QString TestScimmia::Controlla(Banco &banco, FormEsercizio *f, Regole &regole, Conteggi &atteso,
                               const Istantanea &prima, const Scimmia::Evento &e, int domandePrima,
                               int informazioniPrima, bool risposta, bool &tornatoAlMenu)
{
    using T = Scimmia::Tipo;
    // Cleared at once, so that every early return with an error also says that no return to the
    // menu took place.
    tornatoAlMenu = false;
    const QList<QWidget *> visibili = Banco::SchermiVisibili();
    // The number is settled before visibili.first() is used, which needs a list that is not empty.
    if (visibili.size() != 1)
        return QStringLiteral("%1 screens open").arg(visibili.size());
    if (visibili.first() != banco.navigatore.SchermoAperto())
        return QStringLiteral("the screen open is not the one the program moved to");
    if (!banco.Modali.isEmpty())
        return QStringLiteral("a real modal window opened: %1").arg(banco.Modali.join(QLatin1Char(',')));
    if (!banco.dialoghi.Inattese.isEmpty())
        return QStringLiteral("unexpected question: %1").arg(banco.dialoghi.Inattese.join(QLatin1Char(',')));

    // The dialogs' lists grow through the whole run, so only the difference belongs to this event:
    // 12 questions before and 13 after make one.
    const int domande = int(banco.dialoghi.Domande.size()) - domandePrima;
    const int informazioni = int(banco.dialoghi.Informazioni.size()) - informazioniPrima;
    if (domande > 1 || informazioni > 1)
        return QStringLiteral("%1 questions and %2 information boxes for one event").arg(domande).arg(informazioni);
    if (!banco.dialoghi.Avvisi.isEmpty())
        return QStringLiteral("warning shown: %1").arg(banco.dialoghi.Avvisi.join(QLatin1Char(',')));
    if (e.tipo == T::Esci && domande != 1)
        return QStringLiteral("\"Esci\" asked nothing");
    if (e.tipo == T::Informazioni && informazioni != 1)
        return QStringLiteral("\"Informazioni\" showed nothing");
    // The question about the menu may come by three ways: the "Esci" item, the keyboard on the
    // menu bar, or an event that says itself that it asks to go back.
    if (domande == 1) {
        if (e.tipo != T::Esci && !e.tastieraSulMenu && !e.chiedeRitorno)
            return QStringLiteral("a question came without \"Esci\"");
        if (banco.dialoghi.Domande.last() != QStringLiteral("Vuoi tornare al menù?"))
            return QStringLiteral("unexpected question \"%1\"").arg(banco.dialoghi.Domande.last());
        // A Yes ends the check here, before f is looked at again: the menu has taken its place and
        // there is no exercise left to compare. The caller opens the screen anew. After a No the
        // checks go on as for any other event.
        if (risposta) {
            if (!qobject_cast<FormMenu *>(visibili.first()))
                return QStringLiteral("Yes to \"Vuoi tornare al menù?\" did not show the menu");
            tornatoAlMenu = true;
            return {};
        }
    }
    if (visibili.first() != f)
        return QStringLiteral("the screen changed without a Yes to \"Esci\"");
    if (informazioni == 1 && e.tipo != T::Informazioni && !e.tastieraSulMenu)
        return QStringLiteral("an information box came without \"Informazioni\"");

    // Taken only now that f is known to be the screen still open.
    const Istantanea dopo(f);
    const int esatti = banco.punteggio.ContaEsatti();
    const int errati = banco.punteggio.ContaErrati();
    const Facce facceprima = StatoFacce(prima, f);
    const Facce facce = StatoFacce(dopo, f);
    if (facce == Facce::Nessuna)
        return QStringLiteral("both faces hidden");

    // A double click is two clicks, and blanks typed while a button has the
    // focus press it once each: several answers, each to the question that
    // the one before may have brought.
    // With the keyboard on the menu bar, a blank may choose "Azzera
    // conteggio" and the blanks after it press the focused button again.
    const bool azzerataPrima = e.tastieraSulMenu && (esatti < atteso.esatti || errati < atteso.errati)
                               && esatti + errati <= std::max(1, e.risposte);
    // Starting again from zero makes the differences count only what came after the reset. From
    // 7/4 to 0/1 they are 0 and 1, one wrong answer, and not -7 and -3. A keyboard reset that ends
    // at 0/0 is absorbed here too, and unless the event is Azzera it goes on as Nessuno.
    if (azzerataPrima)
        atteso = Conteggi{};
    const int piuEsatti = esatti - atteso.esatti;
    const int piuErrati = errati - atteso.errati;
    Esito esito = Esito::Nessuno;
    bool dueRisposte = false;
    // With the counts already at 0 a reset leaves no difference to see, so the kind of event has
    // to settle it. This test precedes the others, which would call the same situation no outcome.
    if (esatti == 0 && errati == 0 && (atteso.esatti || atteso.errati || e.tipo == T::Azzera)) {
        esito = Esito::Azzerata;
    } else if (piuEsatti == 1 && piuErrati == 0) {
        esito = Esito::Esatta;
    } else if (piuEsatti == 0 && piuErrati == 1) {
        esito = Esito::Errata;
    } else if (piuEsatti >= 0 && piuErrati >= 0 && piuEsatti + piuErrati >= 2 && piuEsatti + piuErrati <= e.risposte) {
        // If any of the answers was right a new question has come, and the rules must expect it,
        // so Esatta wins over Errata. A double click with one right and one wrong answer gives
        // +1/+1 and ends up here.
        esito = piuEsatti ? Esito::Esatta : Esito::Errata;
        dueRisposte = true;
    } else if (piuEsatti || piuErrati) {
        return QStringLiteral("counts went from %1/%2 to %3/%4")
            .arg(atteso.esatti)
            .arg(atteso.errati)
            .arg(esatti)
            .arg(errati);
    }

    // A reset chosen from the menu must leave both counts at 0; anything else, even an unchanged
    // score, is an error.
    if (e.tipo == T::Azzera && esito != Esito::Azzerata)
        return QStringLiteral("\"Azzera conteggio\" left the counts at %1/%2").arg(esatti).arg(errati);
    if (esito == Esito::Azzerata && e.tipo != T::Azzera && !e.tastieraSulMenu)
        return QStringLiteral("counts reset without \"Azzera conteggio\"");
    if ((esito == Esito::Esatta || esito == Esito::Errata) && e.risposte == 0)
        return QStringLiteral("an answer was counted on an event that confirms nothing");
    if (piuEsatti + piuErrati > std::max(1, e.risposte))
        return QStringLiteral("%1 answers counted on one event").arg(piuEsatti + piuErrati);

    switch (esito) {
    case Esito::Azzerata:
        atteso = Conteggi{};
        // The reset clears the score only: the face of the last answer stays on show.
        if (facce != facceprima)
            return QStringLiteral("the reset changed the faces");
        break;
    case Esito::Esatta:
    case Esito::Errata:
        // Each count is updated on its own and not by the outcome's name, because several answers
        // in one event may have raised both.
        if (piuEsatti) {
            atteso.esatti = esatti;
            atteso.esattiAzzerati = false;
        }
        if (piuErrati) {
            atteso.errati = errati;
            atteso.erratiAzzerati = false;
        }
        // After two answers the face is the one of whichever came last.
        if (piuEsatti && !piuErrati && facce != Facce::Successo)
            return QStringLiteral("a right answer without the laughing face");
        if (piuErrati && !piuEsatti && facce != Facce::Insuccesso)
            return QStringLiteral("a wrong answer without the sad face");
        if (piuEsatti && piuErrati && facce != Facce::Successo && facce != Facce::Insuccesso)
            return QStringLiteral("two answers left the faces as designed");
        break;
    case Esito::Nessuno:
        if (facce != facceprima)
            return QStringLiteral("the faces changed without an answer");
        break;
    }
    // Built after the switch has brought atteso up to date, so these are the captions due after
    // the event. They are compared with the labels at every event, also when nothing was counted.
    const QString de = atteso.Didascalia(atteso.esatti, atteso.esattiAzzerati);
    const QString dr = atteso.Didascalia(atteso.errati, atteso.erratiAzzerati);
    if (f->EtichettaEsatti->text() != de)
        return QStringLiteral("EtichettaEsatti shows \"%1\" for \"%2\"").arg(f->EtichettaEsatti->text(), de);
    if (f->EtichettaErrati->text() != dr)
        return QStringLiteral("EtichettaErrati shows \"%1\" for \"%2\"").arg(f->EtichettaErrati->text(), dr);

    // Boxes, menu items and activation that run no sequence leave the
    // question exactly as it was.
    const bool nullaCambia = e.tipo == T::Informazioni || e.tipo == T::Riattiva || (e.tipo == T::Esci && !risposta)
                             || e.tipo == T::Azzera;
    if (nullaCambia && !e.tastieraSulMenu) {
        // The two captions are left out of the comparison because they were just checked against
        // their exact text, and because a reset does change them.
        const QSet<const QWidget *> didascalie{f->EtichettaEsatti, f->EtichettaErrati};
        if (QString d = prima.Differenza(dopo, didascalie, true); !d.isEmpty())
            return QStringLiteral("the menu or the activation changed the screen: %1").arg(d);
    }
    // The wrong sequence changes the faces and the count, nothing else; a
    // click may still have moved the focus itself, and so may a key that
    // the menu bar had, leaving the bar.
    if (esito == Esito::Errata && !dueRisposte) {
        QSet<const QWidget *> sequenza{f->ComandoIconaSi, f->ComandoIconaNo, f->EtichettaErrati};
        // A reset that came before the wrong answer in the same event has also rewritten the
        // caption of the right answers.
        if (azzerataPrima)
            sequenza << f->EtichettaEsatti;
        // After a click, or a key that the menu bar had, the last argument below is false, since
        // the focus may have moved for reasons that have nothing to do with the answer.
        const bool clic = e.tipo == T::Clic || e.tipo == T::ClicDoppio || e.tipo == T::ClicVuoto
                          || e.tipo == T::ClicUtile;
        if (QString d = prima.Differenza(dopo, sequenza, !clic && !e.tastieraSulMenu); !d.isEmpty())
            return QStringLiteral("the wrong sequence changed the screen: %1").arg(d);
    }
    // Last, because the screen's rules rely on the outcome worked out above and on the frame being
    // in order.
    return regole.Dopo(f, prima, dopo, e, esito);
}

void TestScimmia::scimmia()
{
    QFETCH(int, schermo);
    // Each screen gets a sequence of its own: with the fixed seed Form3 runs on 20240611 + 3 =
    // 20240614. To replay a run, MONKEY_SEED takes the base value and not this sum, or the screen
    // number would be added twice.
    const std::uint64_t seme = Seme() + std::uint64_t(schermo);
    const int eventi = Eventi();
    qInfo("Form%d: MONKEY_SEED=%llu (this screen's seed %llu), %d events", schermo,
          static_cast<unsigned long long>(Seme()), static_cast<unsigned long long>(seme), eventi);

    Banco banco;
    // Done before the screen opens, so that the first question is drawn from the seeded source
    // too. The monkey is seeded with the same number; both are needed for a replay to meet the
    // same questions with the same events.
    banco.caso.Semina(seme);
    std::unique_ptr<Regole> regole = RegoleDi(schermo, banco);
    QVERIFY(regole);
    Scimmia scimmia(seme);

    // A QPointer turns null if the form is deleted. The two lambdas below take f by reference, so
    // after a return to the menu they work on the newly opened screen without being made again.
    QPointer<FormEsercizio> f = banco.ApriEsercizio(schermo);
    QString errore = ControllaEntrata(banco, f, *regole);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));

    Conteggi atteso;
    QStringList ultimi;
    std::map<Scimmia::Tipo, int> perTipo;
    int giuste = 0, sbagliate = 0, azzeramenti = 0, ritorni = 0;
    // The answer waiting for the next question, if there is one. It may wait through many events
    // before a question uses it up.
    std::optional<bool> inCoda;
    const auto suggeritore = [&](QWidget *casella) { return regole->Giusta(f, casella); };
    const auto guida = [&]() { return regole->Utile(f); };

    for (int i = 0; i < eventi; ++i) {
        // A question may come from "Esci" or from the menu bar worked from
        // the keyboard: one answer always waits for it.
        if (!inCoda) {
            // Three times in ten the answer is Yes, so a run both goes back to the menu and, more
            // often, stays on the screen with its state to be checked.
            inCoda = scimmia.Probabile(0.3);
            banco.dialoghi.Rispondi(*inCoda);
        }
        // Copied now because inCoda may be emptied after the event, while Controlla still needs to
        // know which answer was given.
        const bool risposta = *inCoda;
        const int domandePrima = int(banco.dialoghi.Domande.size());
        const int informazioniPrima = int(banco.dialoghi.Informazioni.size());
        const int esattiPrima = banco.punteggio.ContaEsatti();
        const int erratiPrima = banco.punteggio.ContaErrati();
        const Istantanea prima(f);

        const Scimmia::Evento e = scimmia.Agisci(f, suggeritore, guida);
        ++perTipo[e.tipo];
        ultimi << QStringLiteral("#%1 %2").arg(i).arg(e.descrizione);
        if (ultimi.size() > 15)
            ultimi.removeFirst();

        // The waiting answer was used, so the next turn draws another. Until then none is added,
        // which keeps inCoda equal to what the dialogs will reply.
        if (banco.dialoghi.RisposteFinite())
            inCoda.reset();
        bool tornato = false;
        errore = Controlla(banco, f, *regole, atteso, prima, e, domandePrima, informazioniPrima, risposta, tornato);
        // The reopened screen starts from zero counts, so the expected ones are replaced and the
        // entry checks run again; an error found there is reported below like one found by
        // Controlla.
        if (errore.isEmpty() && tornato) {
            ++ritorni;
            f = banco.ApriEsercizio(schermo);
            atteso = Conteggi{};
            errore = ControllaEntrata(banco, f, *regole);
        } else if (errore.isEmpty()) {
            // These add a bool, so they count events and not answers: two right answers in one
            // event add 1. The resets likewise are the Azzera events only, not those made from the
            // keyboard on the menu bar.
            giuste += banco.punteggio.ContaEsatti() > esattiPrima;
            sbagliate += banco.punteggio.ContaErrati() > erratiPrima;
            azzeramenti += e.tipo == Scimmia::Tipo::Azzera;
        }
        if (!errore.isEmpty()) {
            // The last two texts go into one call of arg, which fills both places together, so
            // that a percent sign followed by a digit in a message or an event's description is
            // not mistaken for a place to fill.
            const QString messaggio = QStringLiteral("Form%1, MONKEY_SEED=%2, event %3: %4\nlast events:\n  %5")
                                          .arg(schermo)
                                          .arg(Seme())
                                          .arg(i)
                                          .arg(errore, ultimi.join(QStringLiteral("\n  ")));
            // QFAIL leaves the function, so the first error ends this screen's run: whatever
            // followed would start from a state already known to be wrong.
            QFAIL(qPrintable(messaggio));
        }
    }
    // The figures show whether the run tried enough of everything. Menu items and activation are
    // in none of the groups, so these do not add up to the number of events.
    qInfo("Form%d: %d events: %d right answers, %d wrong, %d resets, %d returns to the menu; %d clicks, "
          "%d keys, %d texts, %d pop-up items, %d helpful clicks",
          schermo, eventi, giuste, sbagliate, azzeramenti, ritorni,
          perTipo[Scimmia::Tipo::Clic] + perTipo[Scimmia::Tipo::ClicDoppio] + perTipo[Scimmia::Tipo::ClicDestro]
              + perTipo[Scimmia::Tipo::ClicVuoto],
          perTipo[Scimmia::Tipo::Tasto] + perTipo[Scimmia::Tipo::SoloPremuto] + perTipo[Scimmia::Tipo::SoloRilasciato]
              + perTipo[Scimmia::Tipo::InvioTenuto] + perTipo[Scimmia::Tipo::Invio]
              + perTipo[Scimmia::Tipo::Tabulazione],
          perTipo[Scimmia::Tipo::Testo] + perTipo[Scimmia::Tipo::TestoGiusto] + perTipo[Scimmia::Tipo::Incolla]
              + perTipo[Scimmia::Tipo::Composizione],
          perTipo[Scimmia::Tipo::Tendina], perTipo[Scimmia::Tipo::ClicUtile]);
    if (const QString r = regole->Riepilogo(); !r.isEmpty())
        qInfo("Form%d: %s", schermo, qPrintable(r));
    // Controlla looks at both lists after each event, but a screen reopened at the very last event
    // is followed by no further check; these two lines cover it.
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
    QVERIFY(banco.Modali.isEmpty());
}

QTEST_MAIN(TestScimmia)
#include "TestScimmia.moc"
