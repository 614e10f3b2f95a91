#include "Banco.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "app/Programma.h"
#include "frame/FormEsercizio.h"

#include <QFontInfo>
#include <QTest>

// The font of every label, box and button of every screen: the family the
// screens were designed with, its size in points and its weight, and the
// family it resolves to on this system. Both designed families are mapped
// by the program to the metric-compatible Liberation Sans: a family left to
// the system's fallback draws wider, and the captions no longer fit.
class TestCaratteri : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void caratteri_data();
    void caratteri();

private:
    // The screen "schermo" ("titolo", "menu" or an exercise's number) as the
    // program opens it.
    static QWidget *Apri(Banco &banco, const QString &schermo);
};

void TestCaratteri::initTestCase() { Programma::PreparaApplicazione(); }

void TestCaratteri::cleanup() { Banco::ChiudiTutto(); }

QWidget *TestCaratteri::Apri(Banco &banco, const QString &schermo)
{
    if (schermo == QLatin1String("titolo")) {
        QWidget *titolo = banco.navigatore.Avvia();
        return QTest::qWaitForWindowExposed(titolo) ? titolo : nullptr;
    }
    if (schermo == QLatin1String("menu")) {
        banco.navigatore.VaiAlMenu(nullptr);
        QWidget *menu = banco.navigatore.SchermoAperto();
        return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
    }
    banco.RegistraEsercizi();
    const int numero = schermo.toInt();
    banco.caso.AccodaEstrai(14, 1, 1); // the menu's background
    if (numero == 3) {
        // «tre   quarti», short enough to keep the designed size.
        banco.caso.AccodaEstrai(18, 1, 1);
        banco.caso.AccodaEstrai(20, 1, 4);
        banco.caso.AccodaEstrai(4, 1, 3);
    }
    return banco.ApriEsercizio(numero);
}

void TestCaratteri::caratteri_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<double>("punti");

    const auto riga = [](const char *schermo, const char *controllo, const char *famiglia, double punti) {
        QTest::addRow("%s %s", schermo, controllo)
            << QString::fromLatin1(schermo) << QString::fromLatin1(controllo) << QString::fromLatin1(famiglia) << punti;
    };
    // The title screen.
    riga("titolo", "Label2_1", "Arial", 18);
    riga("titolo", "Label2_0", "Arial", 72);
    riga("titolo", "BottoneAvvio", "Arial", 24);
    // The menu.
    for (const char *b : {"Command6", "Command2", "Command3", "Command4", "Command5"})
        riga("menu", b, "Arial", 11.25);
    riga("menu", "Command1", "Arial", 18);
    // The frame, on every exercise screen.
    for (const char *s : {"1", "2", "3", "4", "5"}) {
        riga(s, "Label1", "Arial", 12);
        riga(s, "EtichettaEsatti", "Arial", 18);
        riga(s, "Label2", "Arial", 12);
        riga(s, "EtichettaErrati", "Arial", 18);
    }
    // Each exercise's own.
    riga("1", "Label3", "Arial", 14.25);
    riga("1", "Command1", "Arial", 20.25);
    riga("1", "Command2", "Arial", 20.25);
    riga("2", "Text1", "MS Sans Serif", 24);
    riga("2", "Text2", "MS Sans Serif", 24);
    riga("3", "Label3", "MS Sans Serif", 24);
    riga("3", "Text1", "MS Sans Serif", 24);
    riga("3", "Text2", "MS Sans Serif", 24);
    riga("4", "Label3", "MS Sans Serif", 24);
    riga("4", "Text1", "MS Sans Serif", 24);
    riga("4", "Text2", "MS Sans Serif", 24);
    riga("4", "Command1", "MS Sans Serif", 8.25);
    riga("5", "Label3", "MS Sans Serif", 24);
    riga("5", "Text1", "MS Sans Serif", 24);
}

void TestCaratteri::caratteri()
{
    QFETCH(QString, schermo);
    QFETCH(QString, controllo);
    QFETCH(QString, famiglia);
    QFETCH(double, punti);
    Banco banco;
    QWidget *s = Apri(banco, schermo);
    QVERIFY(s);
    auto *w = s->findChild<QWidget *>(controllo);
    QVERIFY2(w, qPrintable(controllo));
    const QFont f = w->font();
    QCOMPARE(f.family(), famiglia);
    QCOMPARE(f.pointSizeF(), punti);
    QCOMPARE(f.weight(), QFont::Bold);
    QVERIFY(!f.italic());
    const QFontInfo usato(f);
    QCOMPARE(usato.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(usato.bold());
    QCOMPARE(usato.pointSizeF(), punti);
}

QTEST_MAIN(TestCaratteri)
#include "TestCaratteri.moc"
