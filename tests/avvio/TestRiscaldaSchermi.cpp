#include "Banco.h"

#include "app/Esercizi.h"
#include "app/RiscaldaSchermi.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

// Making the screens ready ahead of their first entry must leave no trace:
// no draw from the random source, no count, sound, message or open screen,
// and the screens entered afterwards start as they always do.
class TestRiscaldaSchermi : public QObject
{
    Q_OBJECT
private slots:
    void nessunaTraccia();
};

void TestRiscaldaSchermi::nessunaTraccia()
{
    Banco banco;
    banco.punteggio.AggiungiEsatto();
    banco.punteggio.AggiungiErrato();
    const qsizetype finestre = QApplication::topLevelWidgets().size();

    RiscaldaSchermi riscalda(banco.ambiente, Esercizi());
    riscalda.Avvia();
    QVERIFY(!riscalda.Finito());
    QVERIFY(QTest::qWaitFor([&] { return riscalda.Finito(); }, 5000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(banco.caso.Estrazioni, 0);
    QCOMPARE(banco.caso.Semine, 0);
    QCOMPARE(banco.punteggio.ContaEsatti(), std::int16_t(1));
    QCOMPARE(banco.punteggio.ContaErrati(), std::int16_t(1));
    QVERIFY(banco.riproduttore.Suonati.isEmpty());
    QVERIFY(banco.dialoghi.Domande.isEmpty());
    QVERIFY(banco.dialoghi.Avvisi.isEmpty());
    QVERIFY(Banco::SchermiVisibili().isEmpty());
    QCOMPARE(QApplication::topLevelWidgets().size(), finestre);

    // The first real entry after it: the question of the script.
    banco.caso.AccodaEstrai(14, 1, 1); // the menu's background
    banco.caso.AccodaEstrai(9, 2, 5);
    banco.caso.AccodaEstrai(5, 1, 3);
    banco.caso.AccodaEstrai(10, 1, 8);
    auto *f = qobject_cast<Form5 *>(banco.ApriEsercizio(5));
    QVERIFY(f);
    QCOMPARE(f->Label3->text(), QStringLiteral("3/5 di 40 = "));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Text1));
    QVERIFY(banco.dialoghi.Inattese.isEmpty());
    QVERIFY(banco.Modali.isEmpty());
}

QTEST_MAIN(TestRiscaldaSchermi)
#include "TestRiscaldaSchermi.moc"
