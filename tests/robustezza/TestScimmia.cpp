// A monkey on every exercise screen: tens of thousands of seeded random
// events, and after each one the invariants that hold whatever the child
// does. The seed is printed; MONKEY_SEED=<seed> replays a run, and
// MONKEY_EVENTI=<n> changes the number of events per screen.
#include "Banco.h"
#include "Istantanea.h"
#include "Scimmia.h"

#include "app/FormMenu.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/FormEsercizio.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <optional>

namespace {
constexpr std::uint64_t SemeFisso = 20240611;
constexpr int EventiFissi = 20000;

std::uint64_t Seme()
{
    bool ok = false;
    const qulonglong s = qEnvironmentVariable("MONKEY_SEED").toULongLong(&ok);
    return ok ? s : SemeFisso;
}

int Eventi()
{
    bool ok = false;
    const int n = qEnvironmentVariable("MONKEY_EVENTI").toInt(&ok);
    return ok && n > 0 ? n : EventiFissi;
}

void RegistraSchermi(Banco &banco)
{
    banco.Registra(5, [](Ambiente &a, Navigazione &n) { return new Form5(a, n); });
}

enum class Esito { Nessuno, Esatta, Errata, Azzerata };

// What the counts and their captions should be, followed event by event.
struct Conteggi
{
    int esatti = 0;
    int errati = 0;
    bool esattiAzzerati = true;
    bool erratiAzzerati = true;

    QString Didascalia(int conta, bool azzerata) const
    {
        return conta == 0 && azzerata ? QStringLiteral("0") : QLatin1Char(' ') + QString::number(conta);
    }
};

enum class Facce { Disegno, Successo, Insuccesso, Nessuna };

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

QString Nome(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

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
    virtual ~Regole() = default;
    virtual QString Entrata(FormEsercizio *) { return {}; }
    virtual QString Dopo(FormEsercizio *f, const Istantanea &prima, const Istantanea &dopo,
                         const Scimmia::Evento &e, Esito esito) = 0;
    virtual QString Giusta(FormEsercizio *f, QWidget *casella) = 0;
};

struct RegoleForm5 : Regole
{
    explicit RegoleForm5(Banco &b) : banco(b) {}
    Banco &banco;
    int semine = 0;

    QString Domanda(Form5 *f)
    {
        const DomandaForm5 &d = f->Domanda();
        if (d.Denominatore < 2 || d.Denominatore > 10 || d.Numeratore < 1 || d.Numeratore > d.Denominatore
            || d.Intero % d.Denominatore != 0 || d.Intero / d.Denominatore < 1 || d.Intero / d.Denominatore > 10)
            return QStringLiteral("question out of range: %1").arg(d.Testo());
        if (f->Label3->text() != d.Testo())
            return QStringLiteral("Label3 shows \"%1\" for %2").arg(f->Label3->text(), d.Testo());
        return {};
    }

    QString Entrata(FormEsercizio *f) override
    {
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
        if (QString d = Domanda(g); !d.isEmpty())
            return d;
        if (!dopo.Abilitato(g->Text1))
            return QStringLiteral("Text1 disabled");
        if (FuocoVerificabile(f) && QApplication::focusWidget() != g->Text1)
            return QStringLiteral("the focus left Text1 for %1").arg(Nome(QApplication::focusWidget()));
        const int nuoveSemine = banco.caso.Semine - semine;
        semine = banco.caso.Semine;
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

std::unique_ptr<Regole> RegoleDi(int n, Banco &banco)
{
    switch (n) {
    case 5: return std::make_unique<RegoleForm5>(banco);
    default: return nullptr;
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
    QString Controlla(Banco &banco, FormEsercizio *f, Regole &regole, Conteggi &atteso, const Istantanea &prima,
                      const Scimmia::Evento &e, int domandePrima, int informazioniPrima, bool risposta,
                      bool &tornatoAlMenu);
    QString ControllaEntrata(Banco &banco, FormEsercizio *f, Regole &regole);
};

void TestScimmia::scimmia_data()
{
    QTest::addColumn<int>("schermo");
    QTest::newRow("Form5") << 5;
}

QString TestScimmia::ControllaEntrata(Banco &banco, FormEsercizio *f, Regole &regole)
{
    if (!f)
        return QStringLiteral("the screen did not open");
    if (banco.punteggio.ContaEsatti() != 0 || banco.punteggio.ContaErrati() != 0)
        return QStringLiteral("counts not 0 on entry");
    if (f->EtichettaEsatti->text() != QLatin1String("0") || f->EtichettaErrati->text() != QLatin1String("0"))
        return QStringLiteral("captions not \"0\" on entry");
    if (StatoFacce(Istantanea(f), f) != Facce::Disegno)
        return QStringLiteral("faces not as designed on entry");
    return regole.Entrata(f);
}

QString TestScimmia::Controlla(Banco &banco, FormEsercizio *f, Regole &regole, Conteggi &atteso,
                               const Istantanea &prima, const Scimmia::Evento &e, int domandePrima,
                               int informazioniPrima, bool risposta, bool &tornatoAlMenu)
{
    using T = Scimmia::Tipo;
    tornatoAlMenu = false;
    const QList<QWidget *> visibili = Banco::SchermiVisibili();
    if (visibili.size() != 1)
        return QStringLiteral("%1 screens open").arg(visibili.size());
    if (visibili.first() != banco.navigatore.SchermoAperto())
        return QStringLiteral("the screen open is not the one the program moved to");
    if (!banco.Modali.isEmpty())
        return QStringLiteral("a real modal window opened: %1").arg(banco.Modali.join(QLatin1Char(',')));
    if (!banco.dialoghi.Inattese.isEmpty())
        return QStringLiteral("unexpected question: %1").arg(banco.dialoghi.Inattese.join(QLatin1Char(',')));

    const int domande = int(banco.dialoghi.Domande.size()) - domandePrima;
    const int informazioni = int(banco.dialoghi.Informazioni.size()) - informazioniPrima;
    if (domande > 1 || informazioni > 1)
        return QStringLiteral("%1 questions and %2 information boxes for one event").arg(domande).arg(informazioni);
    if (!banco.dialoghi.Avvisi.isEmpty())
        return QStringLiteral("warning shown: %1").arg(banco.dialoghi.Avvisi.join(QLatin1Char(',')));
    const bool menu = e.tipo == T::Azzera || e.tipo == T::Informazioni || e.tipo == T::Esci;
    if (e.tipo == T::Esci && domande != 1)
        return QStringLiteral("\"Esci\" asked nothing");
    if (e.tipo == T::Informazioni && informazioni != 1)
        return QStringLiteral("\"Informazioni\" showed nothing");
    if (domande == 1) {
        if (e.tipo != T::Esci && !e.tastieraSulMenu)
            return QStringLiteral("a question came without \"Esci\"");
        if (banco.dialoghi.Domande.last() != QStringLiteral("Vuoi tornare al menù?"))
            return QStringLiteral("unexpected question \"%1\"").arg(banco.dialoghi.Domande.last());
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

    const Istantanea dopo(f);
    const int esatti = banco.punteggio.ContaEsatti();
    const int errati = banco.punteggio.ContaErrati();
    const Facce facceprima = StatoFacce(prima, f);
    const Facce facce = StatoFacce(dopo, f);
    if (facce == Facce::Nessuna)
        return QStringLiteral("both faces hidden");

    Esito esito = Esito::Nessuno;
    if (esatti == 0 && errati == 0 && (atteso.esatti || atteso.errati || e.tipo == T::Azzera)) {
        esito = Esito::Azzerata;
    } else if (esatti == atteso.esatti + 1 && errati == atteso.errati) {
        esito = Esito::Esatta;
    } else if (esatti == atteso.esatti && errati == atteso.errati + 1) {
        esito = Esito::Errata;
    } else if (esatti != atteso.esatti || errati != atteso.errati) {
        return QStringLiteral("counts went from %1/%2 to %3/%4")
            .arg(atteso.esatti).arg(atteso.errati).arg(esatti).arg(errati);
    }

    if (e.tipo == T::Azzera && esito != Esito::Azzerata)
        return QStringLiteral("\"Azzera conteggio\" left the counts at %1/%2").arg(esatti).arg(errati);
    if (esito == Esito::Azzerata && e.tipo != T::Azzera && !e.tastieraSulMenu)
        return QStringLiteral("counts reset without \"Azzera conteggio\"");
    if ((esito == Esito::Esatta || esito == Esito::Errata) && !e.puoRispondere)
        return QStringLiteral("an answer was counted on an event that confirms nothing");

    switch (esito) {
    case Esito::Azzerata:
        atteso = Conteggi{};
        if (facce != facceprima)
            return QStringLiteral("the reset changed the faces");
        break;
    case Esito::Esatta:
        atteso.esatti = esatti;
        atteso.esattiAzzerati = false;
        if (facce != Facce::Successo)
            return QStringLiteral("a right answer without the laughing face");
        break;
    case Esito::Errata:
        atteso.errati = errati;
        atteso.erratiAzzerati = false;
        if (facce != Facce::Insuccesso)
            return QStringLiteral("a wrong answer without the sad face");
        break;
    case Esito::Nessuno:
        if (facce != facceprima)
            return QStringLiteral("the faces changed without an answer");
        break;
    }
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
        const QSet<const QWidget *> didascalie{f->EtichettaEsatti, f->EtichettaErrati};
        if (QString d = prima.Differenza(dopo, didascalie, true); !d.isEmpty())
            return QStringLiteral("the menu or the activation changed the screen: %1").arg(d);
    }
    // The wrong sequence changes the faces and the count, nothing else; a
    // click may still have moved the focus itself.
    if (esito == Esito::Errata) {
        const QSet<const QWidget *> sequenza{f->ComandoIconaSi, f->ComandoIconaNo, f->EtichettaErrati};
        const bool clic = e.tipo == T::Clic || e.tipo == T::ClicDoppio || e.tipo == T::ClicVuoto;
        if (QString d = prima.Differenza(dopo, sequenza, !clic); !d.isEmpty())
            return QStringLiteral("the wrong sequence changed the screen: %1").arg(d);
    }
    Q_UNUSED(menu);
    return regole.Dopo(f, prima, dopo, e, esito);
}

void TestScimmia::scimmia()
{
    QFETCH(int, schermo);
    const std::uint64_t seme = Seme() + std::uint64_t(schermo);
    const int eventi = Eventi();
    qInfo("Form%d: MONKEY_SEED=%llu (this screen's seed %llu), %d events", schermo,
          static_cast<unsigned long long>(Seme()), static_cast<unsigned long long>(seme), eventi);

    Banco banco;
    banco.caso.Semina(seme);
    RegistraSchermi(banco);
    std::unique_ptr<Regole> regole = RegoleDi(schermo, banco);
    QVERIFY(regole);
    Scimmia scimmia(seme);

    QPointer<FormEsercizio> f = banco.ApriEsercizio(schermo);
    QString errore = ControllaEntrata(banco, f, *regole);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));

    Conteggi atteso;
    QStringList ultimi;
    std::map<Scimmia::Tipo, int> perTipo;
    int giuste = 0, sbagliate = 0, azzeramenti = 0, ritorni = 0;
    std::optional<bool> inCoda;
    const auto suggeritore = [&](QWidget *casella) { return regole->Giusta(f, casella); };

    for (int i = 0; i < eventi; ++i) {
        // A question may come from "Esci" or from the menu bar worked from
        // the keyboard: one answer always waits for it.
        if (!inCoda) {
            inCoda = scimmia.Probabile(0.3);
            banco.dialoghi.Rispondi(*inCoda);
        }
        const bool risposta = *inCoda;
        const int domandePrima = int(banco.dialoghi.Domande.size());
        const int informazioniPrima = int(banco.dialoghi.Informazioni.size());
        const int esattiPrima = banco.punteggio.ContaEsatti();
        const int erratiPrima = banco.punteggio.ContaErrati();
        const Istantanea prima(f);

        const Scimmia::Evento e = scimmia.Agisci(f, suggeritore);
        ++perTipo[e.tipo];
        ultimi << QStringLiteral("#%1 %2").arg(i).arg(e.descrizione);
        if (ultimi.size() > 15)
            ultimi.removeFirst();

        if (banco.dialoghi.RisposteFinite())
            inCoda.reset();
        bool tornato = false;
        errore = Controlla(banco, f, *regole, atteso, prima, e, domandePrima, informazioniPrima, risposta, tornato);
        if (errore.isEmpty() && tornato) {
            ++ritorni;
            f = banco.ApriEsercizio(schermo);
            atteso = Conteggi{};
            errore = ControllaEntrata(banco, f, *regole);
        } else if (errore.isEmpty()) {
            giuste += banco.punteggio.ContaEsatti() > esattiPrima;
            sbagliate += banco.punteggio.ContaErrati() > erratiPrima;
            azzeramenti += e.tipo == Scimmia::Tipo::Azzera;
        }
        if (!errore.isEmpty()) {
            const QString messaggio = QStringLiteral("Form%1, MONKEY_SEED=%2, event %3: %4\nlast events:\n  %5")
                                          .arg(schermo)
                                          .arg(Seme())
                                          .arg(i)
                                          .arg(errore, ultimi.join(QStringLiteral("\n  ")));
            QFAIL(qPrintable(messaggio));
        }
    }
    qInfo("Form%d: %d events: %d right answers, %d wrong, %d resets, %d returns to the menu; %d clicks, "
          "%d keys, %d texts, %d pop-up items",
          schermo, eventi, giuste, sbagliate, azzeramenti, ritorni,
          perTipo[Scimmia::Tipo::Clic] + perTipo[Scimmia::Tipo::ClicDoppio] + perTipo[Scimmia::Tipo::ClicDestro]
              + perTipo[Scimmia::Tipo::ClicVuoto],
          perTipo[Scimmia::Tipo::Tasto] + perTipo[Scimmia::Tipo::SoloPremuto] + perTipo[Scimmia::Tipo::SoloRilasciato]
              + perTipo[Scimmia::Tipo::InvioTenuto] + perTipo[Scimmia::Tipo::Invio] + perTipo[Scimmia::Tipo::Tabulazione],
          perTipo[Scimmia::Tipo::Testo] + perTipo[Scimmia::Tipo::TestoGiusto] + perTipo[Scimmia::Tipo::Incolla]
              + perTipo[Scimmia::Tipo::Composizione],
          perTipo[Scimmia::Tipo::Tendina]);
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
    QVERIFY(banco.Modali.isEmpty());
}

QTEST_MAIN(TestScimmia)
#include "TestScimmia.moc"
