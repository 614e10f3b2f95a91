/*
 * Checks the text composed from an author, a site and a mail address, and what takes the place of
 * a setting left empty. The first test passes its own settings and guide location, so the whole
 * text can be compared; the other two call the version without arguments, whose result depends on
 * the build, and check only its shape and the guide's path.
 */
#include "InfoAutore.h"
#include "core/TestoInformazioni.h"

#include <QTest>

// The four lines of the information box, from the three settings.
class TestTestoInformazioni : public QObject
{
    Q_OBJECT
private slots:
    void informazioni_data();
    void informazioni();
    void informazioniDellaBuild();
    void guidaSuLinux();
};

void TestTestoInformazioni::informazioni_data()
{
    QTest::addColumn<QString>("autore");
    QTest::addColumn<QString>("sito");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("atteso");
    // The dashes carry a line break on both sides, so they are a line of their own between the
    // first and the third.
    const QString riga = QStringLiteral("\r\n ----------------------- \r\n");
    // Stands in for an empty author; like an author's name, it is followed by two spaces.
    const QString nome = QStringLiteral("Le spartelle ") + QStringLiteral(SPARTELLE_VERSIONE) + QStringLiteral("  ");
    const QString licenza = QStringLiteral("Software libero: GNU GPL 3 o successiva; disegni e suoni CC BY-SA 4.0");
    const QString guida = QStringLiteral("\r\nmail: nessun indirizzo; guida: nel cassetto");
    QTest::newRow("all three set") << QStringLiteral("Ada") << QStringLiteral("https://x.it") << "a@x.it"
                                   << QStringLiteral("Ada  ") + riga + QStringLiteral("https://x.it\r\nmail: a@x.it");
    // Each empty setting is replaced on its own: the author by name and version, the site by the
    // licence, the mail by the guide's location. The rows below mix set and empty ones.
    QTest::newRow("none set") << QString() << QString() << "" << nome + riga + licenza + guida;
    QTest::newRow("only the author") << QStringLiteral("Scuola Rodari") << QString() << ""
                                     << QStringLiteral("Scuola Rodari  ") + riga + licenza + guida;
    QTest::newRow("only the mail") << QString() << QString() << "a@x.it"
                                   << nome + riga + licenza + QStringLiteral("\r\nmail: a@x.it");
    QTest::newRow("only the site") << QString() << QStringLiteral("https://x.it") << ""
                                   << nome + riga + QStringLiteral("https://x.it") + guida;
}

void TestTestoInformazioni::informazioni()
{
    QFETCH(QString, autore);
    QFETCH(QString, sito);
    QFETCH(QString, mail);
    QFETCH(QString, atteso);
    QCOMPARE(TestoInformazioni(autore, sito, mail, QStringLiteral("nel cassetto")), atteso);
}

// Whatever the build set, the box keeps its four lines and none is blank.
void TestTestoInformazioni::informazioniDellaBuild()
{
    const QStringList righe = TestoInformazioni().split(QStringLiteral("\r\n"));
    // First line, dashes, site or licence, and mail: three line breaks give four pieces.
    QCOMPARE(righe.size(), 4);
    QVERIFY(righe[0].endsWith(QStringLiteral("  ")));
    QVERIFY(!righe[0].trimmed().isEmpty());
    QCOMPARE(righe[1], QLatin1Char(' ') + QString(23, QLatin1Char('-')) + QLatin1Char(' '));
    QVERIFY(!righe[2].trimmed().isEmpty());
    QVERIFY(righe[3].startsWith(QStringLiteral("mail: ")));
    // "mail: " is 6 characters long, so a longer line has something after the label.
    QVERIFY(righe[3].size() > 6);
}

// Built with no mail address, the last line says where the guide is on
// Linux: its manual page and the file the install lays beside the program.
void TestTestoInformazioni::guidaSuLinux()
{
    if (!QString::fromUtf8(SPARTELLE_MAIL).isEmpty())
        QSKIP("this build names a mail address, which the last line shows instead");
    const QString riga = TestoInformazioni().split(QStringLiteral("\r\n")).constLast();
    const QString atteso = QStringLiteral("mail: nessun indirizzo; guida: man le-spartelle o ");
    QVERIFY2(riga.startsWith(atteso), qPrintable(riga));
    const QString percorso = riga.mid(atteso.size());
    // The install folder varies between builds, so only an absolute path and its ending are
    // required.
    QVERIFY2(percorso.startsWith(QLatin1Char('/'))
                 && percorso.endsWith(QStringLiteral("/le-spartelle/guida-insegnanti.txt")),
             qPrintable(percorso));
}

QTEST_APPLESS_MAIN(TestTestoInformazioni)
#include "TestTestoInformazioni.moc"
