#include "core/RiproduttoreDifferito.h"
#include "core/Suoni.h"

#include <QTest>

// The program's player loads the real one from its module only when asked;
// without the module it is silent and never fails.
class TestRiproduttoreDifferito : public QObject
{
    Q_OBJECT
private slots:
    void moduloMancante_data();
    void moduloMancante();
    void moduloVero();
};

void TestRiproduttoreDifferito::moduloMancante_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::newRow("no such file") << QStringLiteral("/non/esiste/spartelle_suono");
    // A library that exists but is no sound module: it has no entry point.
    QTest::newRow("not a sound module") << QStringLiteral("libz.so.1");
}

void TestRiproduttoreDifferito::moduloMancante()
{
    QFETCH(QString, modulo);
    RiproduttoreDifferito r(Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)), modulo);
    QVERIFY(!r.Pronto());
    r.Suona(Suoni::PercorsoErrato(QStringLiteral(SPARTELLE_CARTELLA_PROVA)));
    r.Prepara();
    QVERIFY(!r.Pronto());
}

void TestRiproduttoreDifferito::moduloVero()
{
    RiproduttoreDifferito r(Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)),
                            QStringLiteral(SPARTELLE_MODULO_SUONO));
    // Nothing is loaded until it is asked for.
    QVERIFY(!r.Pronto());
    r.Prepara();
    QVERIFY(r.Pronto());
    r.Prepara();
    QVERIFY(r.Pronto());

    // The first sound prepares the player itself.
    RiproduttoreDifferito subito(Suoni::Percorsi(QStringLiteral(SPARTELLE_CARTELLA_PROVA)),
                                 QStringLiteral(SPARTELLE_MODULO_SUONO));
    subito.Suona(Suoni::PercorsoErrato(QStringLiteral(SPARTELLE_CARTELLA_PROVA)));
    QVERIFY(subito.Pronto());
}

QTEST_MAIN(TestRiproduttoreDifferito)
#include "TestRiproduttoreDifferito.moc"
