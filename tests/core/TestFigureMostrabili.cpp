#include "FileStrani.h"

#include "core/FigureMostrabili.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A source that gives these pictures in turn, then the last one for ever.
struct Estrazioni
{
    QList<int> valori;
    int date = 0;
    int operator()()
    {
        const int v = valori.at(qMin(date, int(valori.size()) - 1));
        ++date;
        return v;
    }
};
}

class TestFigureMostrabili : public QObject
{
    Q_OBJECT
private slots:
    void Scegli_data();
    void Scegli();
    void ScartateRicordate();
    void Avviso_data();
    void Avviso();
};

void TestFigureMostrabili::Scegli_data()
{
    QTest::addColumn<int>("quante");
    QTest::addColumn<QList<int>>("mostrabili");
    QTest::addColumn<QList<int>>("estratte");
    QTest::addColumn<int>("scelta");
    // The pictures tried, in order, and how many draws were taken.
    QTest::addColumn<QList<int>>("provate");
    QTest::addColumn<int>("date");

    QTest::newRow("every picture in place: one draw")
        << 70 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QList<int>{5} << 5 << QList<int>{5} << 1;
    QTest::newRow("one missing, then one that shows")
        << 10 << QList<int>{2, 5} << QList<int>{3, 5} << 5 << QList<int>{3, 5} << 2;
    QTest::newRow("the same missing one drawn again is not tried again")
        << 10 << QList<int>{2} << QList<int>{3, 3, 3, 2} << 2 << QList<int>{3, 2} << 4;
    QTest::newRow("none shows: stops once each has been tried")
        << 4 << QList<int>{} << QList<int>{0, 1, 0, 2, 3} << -1 << QList<int>{0, 1, 2, 3} << 5;
    // 64 draws a picture, then the ones not yet tried, in order.
    QTest::newRow("a source stuck on a missing one")
        << 5 << QList<int>{4} << QList<int>{0} << 4 << QList<int>{0, 1, 2, 3, 4} << 320;
    QTest::newRow("a stuck source and none shows")
        << 3 << QList<int>{} << QList<int>{1} << -1 << QList<int>{1, 0, 2} << 192;
    QTest::newRow("draws out of range are passed over")
        << 4 << QList<int>{2} << QList<int>{-1, 4, 2} << 2 << QList<int>{2} << 3;
}

void TestFigureMostrabili::Scegli()
{
    QFETCH(int, quante);
    QFETCH(QList<int>, mostrabili);
    QFETCH(QList<int>, estratte);
    QFETCH(int, scelta);
    QFETCH(QList<int>, provate);
    QFETCH(int, date);

    FigureMostrabili figure(quante);
    Estrazioni estrai{estratte};
    QList<int> tentate;
    const int esito = figure.Scegli(std::ref(estrai), [&](int i) {
        tentate << i;
        return mostrabili.contains(i);
    });
    QCOMPARE(esito, scelta);
    QCOMPARE(tentate, provate);
    QCOMPARE(estrai.date, date);
}

void TestFigureMostrabili::ScartateRicordate()
{
    // From one question to the next a picture found missing stays missing,
    // and once all are known nothing is drawn or tried at all.
    FigureMostrabili figure(3);
    QSet<int> mostrabili{1};
    QList<int> tentate;
    const auto mostra = [&](int i) {
        tentate << i;
        return mostrabili.contains(i);
    };
    Estrazioni prima{{0, 1}};
    QCOMPARE(figure.Scegli(std::ref(prima), mostra), 1);
    Estrazioni seconda{{0, 2, 1}};
    QCOMPARE(figure.Scegli(std::ref(seconda), mostra), 1);
    QCOMPARE(tentate, (QList<int>{0, 1, 2, 1}));
    QCOMPARE(figure.Scartate(), 2);

    mostrabili.clear(); // the last one goes too
    tentate.clear();
    Estrazioni terza{{1}};
    QCOMPARE(figure.Scegli(std::ref(terza), mostra), -1);
    QCOMPARE(tentate, QList<int>{1});
    Estrazioni quarta{{0}};
    QCOMPARE(figure.Scegli(std::ref(quarta), mostra), -1);
    QCOMPARE(quarta.date, 0);
    QCOMPARE(tentate, QList<int>{1});
}

void TestFigureMostrabili::Avviso_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("inizio");
    const QString guaste = QStringLiteral("Le figure della cartella sino mancano o sono danneggiate: ");
    const QString illeggibile = QStringLiteral("La cartella sino non si può leggere: ");
    QTest::newRow("no folder") << "missing" << guaste;
    QTest::newRow("a folder of damaged pictures") << "folder" << guaste;
    QTest::newRow("a file in place of the folder") << "file" << illeggibile;
    QTest::newRow("a folder that cannot be read") << "no permission" << illeggibile;
    QTest::newRow("a folder on the way that cannot be entered") << "closed on the way" << illeggibile;
}

void TestFigureMostrabili::Avviso()
{
    // What is said when no picture shows tells a folder that cannot be
    // looked into from pictures that are missing or damaged, as the list's
    // message tells a file that cannot be read from a missing one.
    QFETCH(QString, caso);
    QFETCH(QString, inizio);
    QTemporaryDir radice;
    QVERIFY(radice.isValid());
    QVERIFY(FileStrani::Apri(radice.path()));
    QString sino = radice.filePath(QStringLiteral("sino"));
    if (caso == QLatin1String("closed on the way")) {
        // The content folder itself is closed: whether "sino" is in it,
        // nobody without privileges can tell.
        QVERIFY(QDir().mkdir(radice.filePath(QStringLiteral("chiusa"))));
        sino = radice.filePath(QStringLiteral("chiusa/sino"));
        QVERIFY(QDir().mkdir(sino));
        QVERIFY(QFile::setPermissions(radice.filePath(QStringLiteral("chiusa")), QFileDevice::Permissions()));
    } else if (caso == QLatin1String("file")) {
        QFile f(sino);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (caso != QLatin1String("missing")) {
        QVERIFY(QDir().mkdir(sino));
        QFile f(QDir(sino).filePath(QStringLiteral("s1.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const auto permessi = caso == QLatin1String("no permission") ? QFileDevice::Permissions()
                                                                     : QFileDevice::Permissions(0x7755);
        QVERIFY(QFile::setPermissions(sino, permessi));
    }
    // The permissions count for an ordinary user only.
    const QString atteso = inizio + QStringLiteral("l'esercizio non ha nessuna figura da mostrare.\n");
    const auto prova = [&] {
        return FigureMostrabili::Avviso(QStringLiteral("sino"), sino).startsWith(atteso) ? 1 : 0;
    };
    const bool permessi = caso == QLatin1String("no permission") || caso == QLatin1String("closed on the way");
    const int detto = permessi ? FileStrani::ComeUtenteComune(prova) : prova();
    QFile::setPermissions(radice.filePath(QStringLiteral("chiusa")), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(sino, QFileDevice::Permissions(0x7755));
    QCOMPARE(detto, 1);
    QVERIFY(FigureMostrabili::Avviso(QStringLiteral("sino"), sino).endsWith(QDir::toNativeSeparators(sino)));
}

QTEST_GUILESS_MAIN(TestFigureMostrabili)
#include "TestFigureMostrabili.moc"
