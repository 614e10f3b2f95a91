#include "core/RispostaFrazione.h"

#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(RispostaFrazione::Stato)
Q_DECLARE_METATYPE(RispostaFrazione::Esito)

namespace {
using Stato = RispostaFrazione::Stato;
using Esito = RispostaFrazione::Esito;

// The expected fraction of every case: 3/4.
constexpr std::int16_t Num = 3;
constexpr std::int16_t Den = 4;

const char *NomePasso(RispostaFrazione::Passo p)
{
    switch (p) {
    case RispostaFrazione::Passo::Svuota:
        return "svuota";
    case RispostaFrazione::Passo::ApriNumeratore:
        return "apri numeratore";
    case RispostaFrazione::Passo::AccettaNumeratore:
        return "accetta numeratore";
    }
    return "?";
}

// Brings a fresh answer to "stato" the way the screens do.
void Porta(RispostaFrazione &r, Stato stato)
{
    r.Ricomincia(stato == Stato::AttesaNumeratore);
    r.Attendi(Num, Den);
    if (stato == Stato::AttesaDenominatore || stato == Stato::EntrambeCaselle) {
        r.ApriNumeratore();
        r.InvioNumeratore(Num);
    }
    if (stato == Stato::EntrambeCaselle)
        r.ApriNumeratore();
    QCOMPARE(r.StatoRisposta(), stato);
}
}

// The two-box fraction answer without any box: every event in every state,
// what it leads to, where the state goes and what the boxes are told.
class TestRispostaFrazione : public QObject
{
    Q_OBJECT
private slots:
    void ogniEventoInOgniStato_data();
    void ogniEventoInOgniStato();
    void nuovaDomanda_data();
    void nuovaDomanda();
    void attesiDellaDomanda();
};

void TestRispostaFrazione::ogniEventoInOgniStato_data()
{
    QTest::addColumn<Stato>("prima");
    // 'A' open the numerator's box (a right confirmation), 'N' or 'D' and
    // the number released in the numerator's or the denominator's box.
    QTest::addColumn<QString>("evento");
    QTest::addColumn<Esito>("esito");
    QTest::addColumn<Stato>("dopo");
    // What the boxes were told, if anything.
    QTest::addColumn<QString>("passo");

    const struct
    {
        const char *nome;
        Stato stato;
    } stati[] = {{"closed", Stato::Chiusa},
                 {"numerator", Stato::AttesaNumeratore},
                 {"denominator", Stato::AttesaDenominatore},
                 {"both", Stato::EntrambeCaselle}};
    for (const auto &s : stati) {
        const bool num = s.stato == Stato::AttesaNumeratore || s.stato == Stato::EntrambeCaselle;
        const bool den = s.stato == Stato::AttesaDenominatore || s.stato == Stato::EntrambeCaselle;
        const auto riga = [&](const char *evento) -> QTestData & { return QTest::addRow("%s: %s", s.nome, evento); };

        riga("open the numerator") << s.stato << "A" << Esito::Avanzato
                                   << (den ? Stato::EntrambeCaselle : Stato::AttesaNumeratore) << "apri numeratore";
        // A box that is closed answers nothing, right or wrong.
        riga("right numerator") << s.stato << "N3" << (num ? Esito::Avanzato : Esito::Ignorato)
                                << (num ? Stato::AttesaDenominatore : s.stato) << (num ? "accetta numeratore" : "");
        riga("wrong numerator") << s.stato << "N2" << (num ? Esito::Errato : Esito::Ignorato) << s.stato << "";
        riga("numerator 3.0") << s.stato << "N3.0" << (num ? Esito::Avanzato : Esito::Ignorato)
                              << (num ? Stato::AttesaDenominatore : s.stato) << (num ? "accetta numeratore" : "");
        riga("numerator 2.5") << s.stato << "N2.5" << (num ? Esito::Errato : Esito::Ignorato) << s.stato << "";
        // The denominator never counts in the numerator's box, nor the other way round.
        riga("denominator typed as numerator")
            << s.stato << "N4" << (num ? Esito::Errato : Esito::Ignorato) << s.stato << "";
        riga("right denominator") << s.stato << "D4" << (den ? Esito::Esatto : Esito::Ignorato) << s.stato << "";
        riga("wrong denominator") << s.stato << "D5" << (den ? Esito::Errato : Esito::Ignorato) << s.stato << "";
        riga("numerator typed as denominator")
            << s.stato << "D3" << (den ? Esito::Errato : Esito::Ignorato) << s.stato << "";
        riga("denominator 0, as an empty box reads")
            << s.stato << "D0" << (den ? Esito::Errato : Esito::Ignorato) << s.stato << "";
    }
}

void TestRispostaFrazione::ogniEventoInOgniStato()
{
    QFETCH(Stato, prima);
    QFETCH(QString, evento);
    QFETCH(Esito, esito);
    QFETCH(Stato, dopo);
    QFETCH(QString, passo);

    RispostaFrazione r;
    Porta(r, prima);
    QStringList passi;
    r.Osserva([&](RispostaFrazione::Passo p) {
        // The boxes are told after the state has changed, so they can follow it.
        QCOMPARE(r.StatoRisposta(), dopo);
        passi << QString::fromLatin1(NomePasso(p));
    });

    const double letto = evento.mid(1).toDouble();
    Esito ottenuto = Esito::Avanzato;
    if (evento[0] == QLatin1Char('A'))
        r.ApriNumeratore();
    else if (evento[0] == QLatin1Char('N'))
        ottenuto = r.InvioNumeratore(letto);
    else
        ottenuto = r.InvioDenominatore(letto);

    QCOMPARE(ottenuto, esito);
    QCOMPARE(r.StatoRisposta(), dopo);
    QCOMPARE(r.NumeratoreAperto(), dopo == Stato::AttesaNumeratore || dopo == Stato::EntrambeCaselle);
    QCOMPARE(r.DenominatoreAperto(), dopo == Stato::AttesaDenominatore || dopo == Stato::EntrambeCaselle);
    QCOMPARE(passi, passo.isEmpty() ? QStringList() : QStringList{passo});
}

void TestRispostaFrazione::nuovaDomanda_data()
{
    QTest::addColumn<Stato>("prima");
    QTest::addColumn<bool>("numeratoreAperto");
    QTest::addColumn<Stato>("dopo");
    for (Stato s : {Stato::Chiusa, Stato::AttesaNumeratore, Stato::AttesaDenominatore, Stato::EntrambeCaselle}) {
        QTest::addRow("from state %d, numerator open", int(s)) << s << true << Stato::AttesaNumeratore;
        QTest::addRow("from state %d, both closed", int(s)) << s << false << Stato::Chiusa;
    }
}

void TestRispostaFrazione::nuovaDomanda()
{
    QFETCH(Stato, prima);
    QFETCH(bool, numeratoreAperto);
    QFETCH(Stato, dopo);
    RispostaFrazione r;
    Porta(r, prima);
    QStringList passi;
    r.Osserva([&](RispostaFrazione::Passo p) { passi << QString::fromLatin1(NomePasso(p)); });
    // Whatever the state, a new question empties both boxes and starts over.
    r.Ricomincia(numeratoreAperto);
    QCOMPARE(r.StatoRisposta(), dopo);
    QVERIFY(!r.DenominatoreAperto());
    QCOMPARE(passi, QStringList{"svuota"});
}

void TestRispostaFrazione::attesiDellaDomanda()
{
    // The expected values are those of the latest question, not the first.
    RispostaFrazione r;
    r.Ricomincia(true);
    r.Attendi(1, 2);
    QCOMPARE(r.InvioNumeratore(1), Esito::Avanzato);
    QCOMPARE(r.InvioDenominatore(2), Esito::Esatto);
    r.Ricomincia(true);
    r.Attendi(7, 9);
    QCOMPARE(r.InvioNumeratore(1), Esito::Errato);
    QCOMPARE(r.InvioNumeratore(7), Esito::Avanzato);
    QCOMPARE(r.InvioDenominatore(2), Esito::Errato);
    QCOMPARE(r.InvioDenominatore(9), Esito::Esatto);
    QCOMPARE(r.Numeratore(), std::int16_t(7));
    QCOMPARE(r.Denominatore(), std::int16_t(9));
}

QTEST_GUILESS_MAIN(TestRispostaFrazione)
#include "TestRispostaFrazione.moc"
