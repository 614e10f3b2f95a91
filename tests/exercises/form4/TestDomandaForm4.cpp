/*
 * Drives DomandaForm4 with a scripted source of draws, so that the random parts of a question come
 * out known. A test queues the values for a question in a FonteCopione, then passes the same
 * source to NuovaDomanda and to Clic, which take from it in the order queued. A script must
 * therefore be queued before the call that draws it. Clic turns a cell from white to coloured and
 * back, and Conferma compares the number of coloured cells with the numerator. The tests share no
 * state: source and question are local to each.
 */
#include "Copioni.h"
#include "FonteCopione.h"

#include "core/PaletteSfondi.h"
#include "exercises/form4/DomandaForm4.h"

#include <QTest>

// The question of "colora la parte frazionaria" without its screen: the
// draws, the colouring of cells and the confirmation.
class TestDomandaForm4 : public QObject
{
    Q_OBJECT
private slots:
    void estrazioni();
    void soloLaFiguraInMostra();
    void coloraEScolora();
    // QtTest pairs this slot with the one below by the _data suffix and runs the test once per
    // row.
    void qualunqueDisposizione_data();
    void qualunqueDisposizione();
    void figure();
};

void TestDomandaForm4::estrazioni()
{
    FonteCopione caso;
    DomandaForm4 q;
    Copioni::Form4(caso, 3, 5, 18);
    q.NuovaDomanda(caso);
    QCOMPARE(q.Sfondo, PaletteSfondi(18));
    QCOMPARE(q.Denominatore, std::int16_t(5));
    QCOMPARE(q.Numeratore, std::int16_t(3));
    // A draw added to or dropped from NuovaDomanda would shift every value scripted after it, so
    // the number is pinned.
    QCOMPARE(caso.Estrazioni, 3);
    QCOMPARE(q.Nome(), QStringLiteral("tre   quinti"));

    // Colour some, go on to the boxes, then a new question starts afresh.
    caso.AccodaEstrai(6, 1, 2);
    caso.AccodaEstrai(6, 1, 6);
    caso.AccodaEstrai(6, 1, 4);
    // && runs the clicks left to right, so cell 9 takes colour 2, cell 10 takes 6 and cell 11
    // takes 4. Three cells match the numerator of 3/5.
    QVERIFY(q.Clic(9, caso) && q.Clic(10, caso) && q.Clic(11, caso));
    QCOMPARE(q.Conferma(), DomandaForm4::Esito::Avanzato);
    Copioni::Form4(caso, 1, 2, 4);
    q.NuovaDomanda(caso);
    QCOMPARE(q.Nome(), QStringLiteral("un  mezzo"));
    QCOMPARE(q.Colorati(), std::int16_t(0));
    QCOMPARE(q.Risposta().StatoRisposta(), RispostaFrazione::Stato::Chiusa);
    for (int i = 0; i < FigureForm4::NumeroCelle; ++i)
        QCOMPARE(q.ColoreCella(i), DomandaForm4::Bianco);
    QVERIFY(caso.CopioneFinito());
}

void TestDomandaForm4::soloLaFiguraInMostra()
{
    FonteCopione caso;
    DomandaForm4 q;
    Copioni::Form4(caso, 2, 4);
    q.NuovaDomanda(caso);
    // Read after NuovaDomanda, so that only draws made by the refused clicks could change it.
    const int prima = caso.Estrazioni;
    // Cells of the other figures, and indices that name no cell.
    for (int i : {-1, 0, 4, 9, 43, 44, 1000})
        QVERIFY(!q.Clic(i, caso));
    QCOMPARE(caso.Estrazioni, prima);
    QCOMPARE(q.Colorati(), std::int16_t(0));
    for (int i = 0; i < FigureForm4::NumeroCelle; ++i)
        QCOMPARE(q.ColoreCella(i), DomandaForm4::Bianco);
}

void TestDomandaForm4::coloraEScolora()
{
    FonteCopione caso;
    DomandaForm4 q;
    Copioni::Form4(caso, 2, 4);
    q.NuovaDomanda(caso);
    caso.AccodaEstrai(6, 1, 3);
    QVERIFY(q.Clic(6, caso));
    QCOMPARE(q.ColoreCella(6), 3);
    QCOMPARE(q.Colorati(), std::int16_t(1));
    // Whitening draws nothing.
    const int estrazioni = caso.Estrazioni;
    QVERIFY(q.Clic(6, caso));
    QCOMPARE(caso.Estrazioni, estrazioni);
    QCOMPARE(q.ColoreCella(6), DomandaForm4::Bianco);
    QCOMPARE(q.Colorati(), std::int16_t(0));
    // A third click draws a colour anew; neighbours may share one.
    caso.AccodaEstrai(6, 1, 6);
    caso.AccodaEstrai(6, 1, 6);
    caso.AccodaEstrai(6, 1, 1);
    // In script order, cells 6 and 5 both take colour 6 and cell 7 takes 1.
    QVERIFY(q.Clic(6, caso) && q.Clic(5, caso) && q.Clic(7, caso));
    QCOMPARE(q.ColoreCella(6), 6);
    QCOMPARE(q.ColoreCella(5), 6);
    QCOMPARE(q.ColoreCella(7), 1);
    QCOMPARE(q.Colorati(), std::int16_t(3));
    QVERIFY(caso.CopioneFinito());
}

void TestDomandaForm4::qualunqueDisposizione_data()
{
    QTest::addColumn<int>("d");
    for (int d = FigureForm4::PrimoDenominatore; d <= FigureForm4::UltimoDenominatore; ++d)
        QTest::addRow("%s", qPrintable(FigureForm4::NomeCornice(d))) << d;
}

void TestDomandaForm4::qualunqueDisposizione()
{
    QFETCH(int, d);
    const std::vector<int> celle = FigureForm4::Celle(d);
    // The loops below index celle by bit number up to d - 1, so a wrong size must stop the test
    // here.
    QCOMPARE(int(celle.size()), d);
    // Every numerator against every set of coloured cells of the figure:
    // the confirmation goes by the count alone.
    for (int n = 1; n <= d; ++n) {
        // Bit k of insieme stands for celle[k]. With d = 3, insieme = 5 (binary 101) clicks the
        // first and third cells, so quante is 2 and only n = 2 is accepted. The empty set is
        // refused for each n, since n starts at 1.
        for (int insieme = 0; insieme < (1 << d); ++insieme) {
            // Built anew for each set, because a click on a cell left coloured would whiten it.
            FonteCopione caso;
            DomandaForm4 q;
            Copioni::Form4(caso, n, d);
            q.NuovaDomanda(caso);
            int quante = 0;
            for (int k = 0; k < d; ++k)
                if (insieme & (1 << k)) {
                    QVERIFY(q.Clic(celle[std::size_t(k)], caso));
                    ++quante;
                }
            QCOMPARE(int(q.Colorati()), quante);
            // Called once and kept, since confirming also moves the state of the answer checked
            // below.
            const auto esito = q.Conferma();
            if (quante == n) {
                QCOMPARE(esito, DomandaForm4::Esito::Avanzato);
                QCOMPARE(q.Risposta().StatoRisposta(), RispostaFrazione::Stato::AttesaNumeratore);
            } else {
                QCOMPARE(esito, DomandaForm4::Esito::Errato);
                QCOMPARE(q.Risposta().StatoRisposta(), RispostaFrazione::Stato::Chiusa);
            }
        }
    }
}

void TestDomandaForm4::figure()
{
    // Every cell in exactly one figure; each figure as many cells as its denominator.
    int totale = 0;
    for (int d = FigureForm4::PrimoDenominatore; d <= FigureForm4::UltimoDenominatore; ++d) {
        for (int i : FigureForm4::Celle(d))
            QCOMPARE(FigureForm4::DenominatoreDi(i), d);
        totale += int(FigureForm4::Celle(d).size());
    }
    // 2 + 3 + ... + 9 = 44, so the last cell is 43 and index 44 below is the first that names
    // none.
    QCOMPARE(totale, FigureForm4::NumeroCelle);
    QCOMPARE(FigureForm4::DenominatoreDi(-1), 0);
    QCOMPARE(FigureForm4::DenominatoreDi(44), 0);
    QVERIFY(FigureForm4::PostoInTwips(44).isNull());
    QCOMPARE(FigureForm4::NomeCornice(1), QString());
    QCOMPARE(FigureForm4::NomeCornice(10), QString());
}

// Starts only a QCoreApplication, so nothing used here may create a widget.
QTEST_GUILESS_MAIN(TestDomandaForm4)
#include "TestDomandaForm4.moc"
