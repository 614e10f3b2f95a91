#include "core/AccessibilitaSempre.h"

#include <QTest>

// What Qt is given for keeping its accessibility on from the start: on when
// nothing was said, off for any way of saying no (which Qt itself would take
// as on), anything else passed on as it was.
class TestAccessibilitaSempre : public QObject
{
    Q_OBJECT
private slots:
    void perQt_data();
    void perQt();
};

void TestAccessibilitaSempre::perQt_data()
{
    QTest::addColumn<bool>("impostata");
    QTest::addColumn<QByteArray>("trovato");
    QTest::addColumn<bool>("lasciata");
    QTest::addColumn<QByteArray>("atteso");
    QTest::newRow("not set") << false << QByteArray() << true << QByteArray("1");
    QTest::newRow("1") << true << QByteArray("1") << true << QByteArray("1");
    QTest::newRow("true") << true << QByteArray("true") << true << QByteArray("true");
    QTest::newRow("0") << true << QByteArray("0") << false << QByteArray();
    QTest::newRow("false") << true << QByteArray("false") << false << QByteArray();
    QTest::newRow("FALSE") << true << QByteArray("FALSE") << false << QByteArray();
    QTest::newRow(" off ") << true << QByteArray(" off ") << false << QByteArray();
    QTest::newRow("no") << true << QByteArray("no") << false << QByteArray();
    QTest::newRow("empty, as Qt takes it: on") << true << QByteArray() << true << QByteArray();
    QTest::newRow("10 is not 0") << true << QByteArray("10") << true << QByteArray("10");
}

void TestAccessibilitaSempre::perQt()
{
    QFETCH(bool, impostata);
    QFETCH(QByteArray, trovato);
    QFETCH(bool, lasciata);
    QFETCH(QByteArray, atteso);
    const auto perQt = AccessibilitaSempre::PerQt(impostata ? std::optional<QByteArray>(trovato) : std::nullopt);
    QCOMPARE(perQt.has_value(), lasciata);
    if (lasciata)
        QCOMPARE(*perQt, atteso);
}

QTEST_APPLESS_MAIN(TestAccessibilitaSempre)
#include "TestAccessibilitaSempre.moc"
