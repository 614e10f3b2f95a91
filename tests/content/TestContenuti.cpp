// Looks at the committed pictures and list as a child would need them: each
// picture of equal parts has parts of one size, each of unequal parts has one
// part visibly larger than another, and each drawing of a fraction has as many
// equal parts and coloured parts as its record of the list says.

#include "AnalisiParti.h"
#include "CriteriFigure.h"
#include "ListaFrazioni.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

const QString Contenuti = QStringLiteral(SPARTELLE_CONTENUTI);
constexpr int Figure = 35; // in each of the two sets of "sino"
constexpr int Disegni = 80;

QByteArray LeggiTutto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The picture, checked to be a square JPEG big enough to stay crisp in a
// 267-pixel box at scale factor 2.
bool Carica(const QString &percorso, QImage &img, QString &errore)
{
    const QByteArray dati = LeggiTutto(percorso);
    if (!dati.startsWith("\xFF\xD8\xFF")) {
        errore = QStringLiteral("%1 is missing or not a JPEG file").arg(percorso);
        return false;
    }
    img = QImage::fromData(dati, "jpeg");
    if (img.isNull()) {
        errore = QStringLiteral("%1 cannot be decoded").arg(percorso);
        return false;
    }
    if (img.width() != img.height() || img.width() < 534 || img.width() > 800) {
        errore = QStringLiteral("%1 is %2 x %3, not a square of 534 to 800 pixels")
                     .arg(percorso)
                     .arg(img.width())
                     .arg(img.height());
        return false;
    }
    return true;
}

// A picture made here, as the content files are made: a rectangle cut by one
// upright line into a left part rapporto times the right one (no line when
// rapporto is 0), drawn with dark lines 4 pixels wide on 540 pixels and
// passed through JPEG.
QImage Provino(double rapporto)
{
    QImage img(540, 540, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF unita(60, 120, 420, 300);
    p.fillRect(unita, QColor(170, 208, 250));
    p.setPen(QPen(QColor(28, 28, 32), 4.0));
    if (rapporto > 0) {
        const double x = unita.left() + unita.width() * rapporto / (1 + rapporto);
        p.drawLine(QPointF(x, unita.top()), QPointF(x, unita.bottom()));
    }
    p.drawRect(unita);
    p.end();
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "jpeg", 90);
    return QImage::fromData(dati, "jpeg");
}

} // namespace

class TestContenuti : public QObject
{
    Q_OBJECT

private slots:
    void criteri_data();
    void criteri();
    void cartelle_data();
    void cartelle();
    void lista();
    void sino_data();
    void sino();
    void quasiUguali();
    void parti_data();
    void parti();
};

void TestContenuti::criteri_data()
{
    QTest::addColumn<bool>("uguali");
    QTest::addColumn<double>("rapporto");
    QTest::addColumn<bool>("accettata");
    QTest::addColumn<bool>("quasi");
    QTest::newRow("equal: two halves") << true << 1.0 << true << false;
    QTest::newRow("equal: 1.10 passed for halves") << true << 1.10 << false << false;
    QTest::newRow("unequal: two halves") << false << 1.0 << false << false;
    QTest::newRow("unequal: no cut at all") << false << 0.0 << false << false;
    QTest::newRow("unequal: 1.30, looks equal") << false << 1.30 << false << false;
    QTest::newRow("unequal: 1.37, just under the floor") << false << 1.37 << false << false;
    QTest::newRow("unequal: 1.45, a near miss") << false << 1.45 << true << true;
    QTest::newRow("unequal: 1.55, a near miss") << false << 1.55 << true << true;
    QTest::newRow("unequal: 1.65, neither") << false << 1.65 << false << false;
    QTest::newRow("unequal: 2, plain") << false << 2.0 << true << false;
}

// The verifier on pictures made for the purpose: what it measures is what was
// drawn, and it takes or refuses each as the set's rules say.
void TestContenuti::criteri()
{
    QFETCH(bool, uguali);
    QFETCH(double, rapporto);
    QFETCH(bool, accettata);
    QFETCH(bool, quasi);
    const AnalisiParti a(Provino(rapporto));
    const QString difetto = CriteriFigure::Difetto(a, uguali);
    if (rapporto > 0) {
        QCOMPARE(a.Parti.size(), 2);
        QVERIFY2(qAbs(a.Rapporto() - qMax(rapporto, 1 / rapporto)) < 0.02, qPrintable(a.Descrivi()));
    }
    QVERIFY2(difetto.isEmpty() == accettata, qPrintable(difetto.isEmpty() ? a.Descrivi() : difetto));
    QCOMPARE(CriteriFigure::QuasiUguale(a.Rapporto()), quasi);
}

void TestContenuti::cartelle_data()
{
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QStringList>("attesi");
    QStringList sino, parti;
    for (int i = 1; i <= Figure; ++i)
        sino << QStringLiteral("s%1.jpg").arg(i) << QStringLiteral("n%1.jpg").arg(i);
    for (int i = 1; i <= Disegni; ++i)
        parti << QStringLiteral("%1.jpg").arg(i);
    parti << QStringLiteral("lista.txt");
    QTest::newRow("sino") << QStringLiteral("sino") << sino;
    QTest::newRow("parti") << QStringLiteral("parti") << parti;
}

// Exactly the files the program asks for, and nothing else beside them.
void TestContenuti::cartelle()
{
    QFETCH(QString, cartella);
    QFETCH(QStringList, attesi);
    const QStringList trovati = QDir(Contenuti + QLatin1Char('/') + cartella).entryList(QDir::Files | QDir::Hidden);
    const QSet<QString> a(attesi.begin(), attesi.end()), t(trovati.begin(), trovati.end());
    QStringList mancanti = QSet<QString>(a).subtract(t).values(), estranei = QSet<QString>(t).subtract(a).values();
    mancanti.sort();
    estranei.sort();
    QVERIFY2(mancanti.isEmpty(), qPrintable(QStringLiteral("missing: ") + mancanti.join(QLatin1Char(' '))));
    QVERIFY2(estranei.isEmpty(), qPrintable(QStringLiteral("not expected: ") + estranei.join(QLatin1Char(' '))));
}

void TestContenuti::lista()
{
    QVector<ListaFrazioni::Record> record;
    QString errore;
    QVERIFY2(ListaFrazioni::Leggi(LeggiTutto(Contenuti + QStringLiteral("/parti/lista.txt")), record, errore),
             qPrintable(errore));
    QCOMPARE(record.size(), Disegni);
    QSet<int> denominatori;
    for (int i = 0; i < record.size(); ++i) {
        const ListaFrazioni::Record &r = record.at(i);
        QVERIFY2(r.Denominatore >= 2 && r.Denominatore <= 12 && r.Numeratore >= 1 && r.Numeratore <= r.Denominatore,
                 qPrintable(QStringLiteral("record %1: %2/%3").arg(i + 1).arg(r.Numeratore).arg(r.Denominatore)));
        denominatori << r.Denominatore;
    }
    for (int d = 2; d <= 12; ++d)
        QVERIFY2(denominatori.contains(d), qPrintable(QStringLiteral("no drawing in %1 parts").arg(d)));
}

void TestContenuti::sino_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("uguali");
    for (int i = 1; i <= Figure; ++i)
        QTest::newRow(qPrintable(QStringLiteral("s%1").arg(i))) << QStringLiteral("sino/s%1.jpg").arg(i) << true;
    for (int i = 1; i <= Figure; ++i)
        QTest::newRow(qPrintable(QStringLiteral("n%1").arg(i))) << QStringLiteral("sino/n%1.jpg").arg(i) << false;
}

void TestContenuti::sino()
{
    QFETCH(QString, file);
    QFETCH(bool, uguali);
    QImage img;
    QString errore;
    QVERIFY2(Carica(Contenuti + QLatin1Char('/') + file, img, errore), qPrintable(errore));
    const QString difetto = CriteriFigure::Difetto(AnalisiParti(img), uguali);
    QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
}

// A property of the unequal set as a whole: about a third are near misses.
// Fewer, and the exercise is a matter of a glance; many more, and a guess.
void TestContenuti::quasiUguali()
{
    QVector<double> rapporti;
    QStringList quasi;
    for (int i = 1; i <= Figure; ++i) {
        QImage img;
        QString errore;
        QVERIFY2(Carica(Contenuti + QStringLiteral("/sino/n%1.jpg").arg(i), img, errore), qPrintable(errore));
        rapporti << AnalisiParti(img).Rapporto();
        if (CriteriFigure::QuasiUguale(rapporti.last()))
            quasi << QStringLiteral("n%1 %2").arg(i).arg(rapporti.last(), 0, 'f', 2);
    }
    const double quota = CriteriFigure::QuotaQuasiUguali(rapporti);
    QVERIFY2(quota >= CriteriFigure::QuotaQuasiUgualiMinima && quota <= CriteriFigure::QuotaQuasiUgualiMassima,
             qPrintable(QStringLiteral("%1 % near misses: %2").arg(100 * quota, 0, 'f', 0).arg(quasi.join(", "))));
}

void TestContenuti::parti_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("numeratore");
    QTest::addColumn<int>("denominatore");
    QVector<ListaFrazioni::Record> record;
    QString errore;
    ListaFrazioni::Leggi(LeggiTutto(Contenuti + QStringLiteral("/parti/lista.txt")), record, errore);
    // The list's own faults are reported by lista(); here every drawing is
    // looked at, with the fraction its record gives when there is one.
    for (int i = 1; i <= Disegni; ++i) {
        const ListaFrazioni::Record r = i <= record.size() ? record.at(i - 1) : ListaFrazioni::Record();
        QTest::newRow(qPrintable(QString::number(i)))
            << QStringLiteral("parti/%1.jpg").arg(i) << r.Numeratore << r.Denominatore;
    }
}

void TestContenuti::parti()
{
    QFETCH(QString, file);
    QFETCH(int, numeratore);
    QFETCH(int, denominatore);
    QVERIFY2(denominatore > 0, "no record in the list for this drawing");
    QImage img;
    QString errore;
    QVERIFY2(Carica(Contenuti + QLatin1Char('/') + file, img, errore), qPrintable(errore));
    const AnalisiParti a(img);
    const QString com = QStringLiteral("%1/%2 expected; ").arg(numeratore).arg(denominatore) + a.Descrivi();
    QVERIFY2(a.FuoriTrovato, "the unit fills the whole picture: no white around it");
    QVERIFY2(a.Parti.size() == denominatore, qPrintable(com));
    QVERIFY2(a.Rapporto() <= CriteriFigure::TolleranzaUguali, qPrintable(com));

    QVector<QColor> colorate;
    for (const AnalisiParti::Parte &p : a.Parti) {
        if (AnalisiParti::Colorata(p.Colore))
            colorate << p.Colore;
        else // the parts not coloured are white, not a pale tint
            QVERIFY2(qMin(p.Colore.red(), qMin(p.Colore.green(), p.Colore.blue())) >= 235, qPrintable(com));
    }
    QVERIFY2(colorate.size() == numeratore, qPrintable(com));
    // one colour for all the coloured parts
    for (const QColor &c : colorate) {
        const int scarto = qAbs(c.red() - colorate.first().red()) + qAbs(c.green() - colorate.first().green())
                           + qAbs(c.blue() - colorate.first().blue());
        QVERIFY2(scarto <= 45, qPrintable(com));
    }
}

QTEST_MAIN(TestContenuti)
#include "TestContenuti.moc"
