#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>

class QMainWindow;
class QWidget;

// Drives one exercise screen with seeded random events, as a child (or a
// cat on the keyboard) would: clicks on every control and on empty places,
// single, double and right clicks; keys pressed and released, on their own
// or together, held down with auto-repeat; text of any kind typed, pasted
// or composed by an input method; the menu bar items. All input goes
// through the window, as the window system would deliver it, so hidden or
// disabled controls get nothing.
class Scimmia
{
public:
    enum class Tipo {
        Clic,
        ClicDoppio,
        ClicDestro,
        ClicVuoto,
        Tasto,
        SoloPremuto,
        SoloRilasciato,
        InvioTenuto,
        Invio,
        Testo,
        TestoGiusto,
        Incolla,
        Composizione,
        Tabulazione,
        Azzera,
        Informazioni,
        Esci,
        Riattiva,
        // An item of a pop-up menu, or Escape to close it.
        Tendina,
        // A click on the control that takes the question one step on (a
        // cell still to colour, the button that confirms).
        ClicUtile,
    };

    struct Evento
    {
        Tipo tipo = Tipo::Clic;
        QString descrizione;
        // How many answers the event may give at most: a click or a key
        // that presses a button or confirms a box gives one, a double
        // click two, typed text one for each blank (the space bar presses
        // the button that has the focus); every other event none.
        int risposte = 0;
        // The menu bar had the keyboard before the event (after Alt), so a
        // key may have run one of its items.
        bool tastieraSulMenu = false;
        // Escape went down: it asks the way back to the menu, as "Esci" does.
        bool chiedeRitorno = false;
    };

    // The text that would be the right answer in a box, empty when there is
    // none to give.
    using Suggeritore = std::function<QString(QWidget *casella)>;
    // The control whose click takes the question one step on; null when
    // there is none.
    using Guida = std::function<QWidget *()>;

    explicit Scimmia(std::uint64_t seme)
        : m_motore(seme)
    {
    }

    // One random event on "schermo"; pending pop-up menus are dealt with
    // first. The next event after a right answer was typed is more often
    // Enter, as a child confirms what it typed.
    Evento Agisci(QMainWindow *schermo, const Suggeritore &giusta, const Guida &guida = {});

    std::mt19937_64 &Motore() { return m_motore; }
    int Intero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(m_motore); }
    bool Probabile(double p) { return std::bernoulli_distribution(p)(m_motore); }

    // Texts of every kind a box may be given.
    QString TestoQualsiasi();

private:
    Evento Clic(QMainWindow *schermo, int volte, bool destro, QWidget *su = nullptr);
    Evento ClicVuoto(QMainWindow *schermo);
    Evento Tasto(QMainWindow *schermo, Tipo tipo);
    Evento Scrivi(QMainWindow *schermo, const QString &testo, bool selezionaPrima);
    Evento Menu(QMainWindow *schermo, int voce);
    bool ChiudiTendine();

    std::mt19937_64 m_motore;
    bool m_appenaScrittoGiusto = false;
};
