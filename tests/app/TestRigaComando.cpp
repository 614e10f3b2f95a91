// The command line as Debian users meet it: «--help» and «--version» print
// and end with 0, without a display; a wrong option or argument says so on
// one line of stderr and ends with 2, instead of opening the program; the
// options the program does know start it as asked.
#include "app/RigaComando.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString Programma = QStringLiteral(SPARTELLE_PROGRAMMA);

struct Esito
{
    int stato = -1;
    QString uscita;
    QString errore;
};

// The program as built, run with no display at all: what needs one would
// fail here.
Esito Esegui(const QStringList &argomenti)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(Programma, argomenti);
    Esito e;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.stato = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.uscita = QString::fromUtf8(p.readAllStandardOutput());
    e.errore = QString::fromUtf8(p.readAllStandardError());
    return e;
}
} // namespace

class TestRigaComando : public QObject
{
    Q_OBJECT
private slots:
    void stampaEdEsce_data();
    void stampaEdEsce();
    void sbagliata_data();
    void sbagliata();
    void avvia_data();
    void avvia();
    void comeIlManuale();
};

void TestRigaComando::stampaEdEsce_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("testo");
    QTest::newRow("--help") << QStringList{"--help"} << RigaComando::Aiuto();
    QTest::newRow("-h") << QStringList{"-h"} << RigaComando::Aiuto();
    QTest::newRow("--help after --ingrandita") << QStringList{"--ingrandita", "--help"} << RigaComando::Aiuto();
    QTest::newRow("--version") << QStringList{"--version"} << RigaComando::Versione();
    QTest::newRow("-v") << QStringList{"-v"} << RigaComando::Versione();
}

void TestRigaComando::stampaEdEsce()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QString, testo);
    const Esito e = Esegui(argomenti);
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.uscita, testo);
    QCOMPARE(e.errore, QString());
}

void TestRigaComando::sbagliata_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("parte"); // what the line must say
    QTest::newRow("unknown long option") << QStringList{"--aiuto"} << "opzione sconosciuta «--aiuto»";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "opzione sconosciuta «-x»";
    QTest::newRow("unknown after a good one")
        << QStringList{"--ingrandita", "--tutto"} << "opzione sconosciuta «--tutto»";
    QTest::newRow("a value for --ingrandita")
        << QStringList{"--ingrandita=2"} << "«--ingrandita=2»: questa opzione non vuole un valore";
    QTest::newRow("a file") << QStringList{"lista.txt"} << "argomento inatteso «lista.txt»";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << "manca il valore";
    QTest::newRow("a line end in the option") << QStringList{"--a\nb"} << "opzione sconosciuta «--a\uFFFDb»";
}

void TestRigaComando::sbagliata()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QString, parte);
    const Esito e = Esegui(argomenti);
    QCOMPARE(e.stato, RigaComando::StatoErrore);
    QCOMPARE(e.uscita, QString());
    QVERIFY2(e.errore.startsWith(QStringLiteral("le-spartelle: ")) && e.errore.contains(parte), qPrintable(e.errore));
    QVERIFY2(e.errore.endsWith(QLatin1Char('\n')) && e.errore.count(QLatin1Char('\n')) == 1, qPrintable(e.errore));
    QVERIFY(e.errore.contains(QStringLiteral("le-spartelle --help")));
}

void TestRigaComando::avvia_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("ingrandita");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("--ingrandita") << QStringList{"--ingrandita"} << true;
    // Qt's own options stay for Qt, with their values.
    QTest::newRow("among Qt's own") << QStringList{"-platform", "xcb", "--ingrandita", "-reverse"} << true;
    QTest::newRow("Qt's with =") << QStringList{"-style=fusion"} << false;
    QTest::newRow("display") << QStringList{"-display", ":1"} << false;
}

void TestRigaComando::avvia()
{
    QFETCH(QStringList, argomenti);
    QFETCH(bool, ingrandita);
    const RigaComando r = RigaComando::Leggi(QStringList{QStringLiteral("le-spartelle")} + argomenti);
    QCOMPARE(r.Cosa(), RigaComando::Azione::Avvia);
    QCOMPARE(r.Ingrandita(), ingrandita);
}

void TestRigaComando::comeIlManuale()
{
    // Every option the help names is one the manual page describes in bold
    // (a «.B» or «.BR» line), and the page says who wins over a scale factor
    // set by the user.
    QFile pagina(QStringLiteral(SPARTELLE_SORGENTI "/packaging/le-spartelle.6.in"));
    QVERIFY(pagina.open(QIODevice::ReadOnly));
    QStringList inGrassetto;
    for (QString riga : QString::fromUtf8(pagina.readAll()).split(QLatin1Char('\n'))) {
        if (!riga.startsWith(QStringLiteral(".B ")) && !riga.startsWith(QStringLiteral(".BR ")))
            continue;
        riga.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        inGrassetto << riga.split(QRegularExpression(QStringLiteral("[\\s\"|,\\[\\]]+")), Qt::SkipEmptyParts);
    }
    for (const char *o : {"--ingrandita", "-h", "--help", "-v", "--version"}) {
        const QString opzione = QString::fromLatin1(o);
        QVERIFY2(RigaComando::Aiuto().contains(QStringLiteral(" ") + opzione), qPrintable(opzione));
        QVERIFY2(inGrassetto.contains(opzione), qPrintable(opzione + " is not in the manual page"));
    }
    QVERIFY(inGrassetto.contains(QStringLiteral("QT_SCALE_FACTOR")));
}

QTEST_GUILESS_MAIN(TestRigaComando)
#include "TestRigaComando.moc"
