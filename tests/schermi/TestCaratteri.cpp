#include "Banco.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "app/Programma.h"
#include "core/Ingrandimento.h"
#include "frame/FormEsercizio.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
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
    // One table per screen; the frame's controls are checked on each of the
    // five exercise screens.
    void titolo_data();
    void titolo() { Controlla(); }
    void menu_data();
    void menu() { Controlla(); }
    void cornice_data();
    void cornice() { Controlla(); }
    void form1_data();
    void form1() { Controlla(); }
    void form2_data();
    void form2() { Controlla(); }
    void form3_data();
    void form3() { Controlla(); }
    void form4_data();
    void form4() { Controlla(); }
    void form5_data();
    void form5() { Controlla(); }
    // What the design names no font for: the menu bar, the message boxes.
    void testiDelProgramma_data();
    void testiDelProgramma();
    // The menu bar's height is the program's, whatever the font would ask.
    void barraAltezzaFissa();

private:
    static void Colonne();
    static void Riga(const char *schermo, const char *controllo, const char *famiglia, double punti);
    // The screen "schermo" ("titolo", "menu" or an exercise's number) as the
    // program opens it.
    static QWidget *Apri(Banco &banco, const QString &schermo);
    void Controlla();
};

void TestCaratteri::initTestCase()
{
    // A desktop's theme gives fonts of its own to some kinds of control
    // (a typewriter face here, as on a machine with only Liberation's
    // fonts); the program's choice must win over them.
    QFont macchina(QStringLiteral("Liberation Mono"));
    macchina.setPointSize(13);
    for (const char *classe : {"QMenuBar", "QMessageBox", "QMessageBoxLabel", "QPushButton"})
        QApplication::setFont(macchina, classe);
    Programma::PreparaApplicazione();
}

void TestCaratteri::cleanup() { Banco::ChiudiTutto(); }

void TestCaratteri::Colonne()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<double>("punti");
}

void TestCaratteri::Riga(const char *schermo, const char *controllo, const char *famiglia, double punti)
{
    QTest::addRow("%s %s", schermo, controllo)
        << QString::fromLatin1(schermo) << QString::fromLatin1(controllo) << QString::fromLatin1(famiglia) << punti;
}

void TestCaratteri::titolo_data()
{
    Colonne();
    Riga("titolo", "Label2_1", "Arial", 18);
    Riga("titolo", "Label2_0", "Arial", 72);
    Riga("titolo", "BottoneAvvio", "Arial", 24);
}

void TestCaratteri::menu_data()
{
    Colonne();
    for (const char *b : {"Command6", "Command2", "Command3", "Command4", "Command5"})
        Riga("menu", b, "Arial", 11.25);
    Riga("menu", "Command1", "Arial", 18);
}

void TestCaratteri::cornice_data()
{
    Colonne();
    for (const char *s : {"1", "2", "3", "4", "5"}) {
        Riga(s, "Label1", "Arial", 12);
        Riga(s, "EtichettaEsatti", "Arial", 18);
        Riga(s, "Label2", "Arial", 12);
        Riga(s, "EtichettaErrati", "Arial", 18);
    }
}

void TestCaratteri::form1_data()
{
    Colonne();
    Riga("1", "Label3", "Arial", 14.25);
    Riga("1", "Command1", "Arial", 20.25);
    Riga("1", "Command2", "Arial", 20.25);
}

void TestCaratteri::form2_data()
{
    Colonne();
    Riga("2", "Text1", "MS Sans Serif", 24);
    Riga("2", "Text2", "MS Sans Serif", 24);
}

void TestCaratteri::form3_data()
{
    Colonne();
    Riga("3", "Label3", "MS Sans Serif", 24);
    Riga("3", "Text1", "MS Sans Serif", 24);
    Riga("3", "Text2", "MS Sans Serif", 24);
}

void TestCaratteri::form4_data()
{
    Colonne();
    Riga("4", "Label3", "MS Sans Serif", 24);
    Riga("4", "Text1", "MS Sans Serif", 24);
    Riga("4", "Text2", "MS Sans Serif", 24);
    Riga("4", "Command1", "MS Sans Serif", 8.25);
}

void TestCaratteri::form5_data()
{
    Colonne();
    Riga("5", "Label3", "MS Sans Serif", 24);
    Riga("5", "Text1", "MS Sans Serif", 24);
}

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

void TestCaratteri::Controlla()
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

void TestCaratteri::testiDelProgramma_data()
{
    QTest::addColumn<QString>("dove");
    QTest::newRow("menu bar") << QStringLiteral("barra");
    QTest::newRow("message box text") << QStringLiteral("messaggio");
    QTest::newRow("message box button") << QStringLiteral("pulsante");
}

void TestCaratteri::testiDelProgramma()
{
    // The desktop's default font differs from machine to machine (and
    // resolves to DejaVu Sans here): none of these may follow it.
    QFETCH(QString, dove);
    QFont f;
    std::unique_ptr<Banco> banco;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Le spartelle"), QStringLiteral("Vuoi tornare al menù?"),
                    QMessageBox::Yes | QMessageBox::No);
    if (dove == QLatin1String("barra")) {
        banco = std::make_unique<Banco>();
        QWidget *s = Apri(*banco, QStringLiteral("5"));
        QVERIFY(s);
        auto *barra = s->findChild<QMenuBar *>();
        QVERIFY(barra);
        f = barra->font();
    } else if (dove == QLatin1String("messaggio")) {
        auto *testo = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(testo);
        f = testo->font();
    } else {
        f = box.button(QMessageBox::Yes)->font();
    }
    const QFontInfo usato(f);
    QCOMPARE(usato.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(usato.pointSizeF(), 9.0);
    QVERIFY(!usato.bold());
    QVERIFY(!usato.fixedPitch());
}

void TestCaratteri::barraAltezzaFissa()
{
    // Even with a large font as the application's default, as a desktop
    // may set, the bar keeps its height and its own font.
    const QFont prima = QApplication::font();
    QFont grande(QStringLiteral("DejaVu Sans"));
    grande.setPointSize(20);
    QApplication::setFont(grande);
    Banco banco;
    QWidget *s = Apri(banco, QStringLiteral("5"));
    QApplication::setFont(prima);
    QVERIFY(s);
    auto *barra = s->findChild<QMenuBar *>();
    QVERIFY(barra);
    QCOMPARE(barra->height(), Ingrandimento::AltezzaBarraMenu);
    QCOMPARE(QFontInfo(barra->font()).family(), QStringLiteral("Liberation Sans"));
    // Every item fits in it.
    for (QAction *voce : barra->actions())
        QVERIFY2(barra->actionGeometry(voce).height() <= barra->height(), qPrintable(voce->text()));
    auto *area = s->findChild<QWidget *>(QStringLiteral("Area"));
    QVERIFY(area);
    QCOMPARE(area->mapTo(s, QPoint(0, 0)).y(), Ingrandimento::AltezzaBarraMenu);
}

QTEST_MAIN(TestCaratteri)
#include "TestCaratteri.moc"
