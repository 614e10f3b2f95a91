// Thousands of questions on one screen, with their pictures and sounds,
// leave the resident memory where it was after the first hundred. The
// sounds play on a sound server of the test's own, as on a desktop: with
// none, a player that grows with every play would go unseen.
#include "Banco.h"
#include "ProgrammaVero.h"
#include "ServerSuono.h"

#include "exercises/form2/Form2.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QFile>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

namespace {
// Resident memory of this process, in bytes, from /proc/self/statm; what
// malloc keeps free is given back first, so that only memory in use counts.
qint64 Residente()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> campi = statm.readAll().split(' ');
    return campi.size() > 1 ? campi[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

double MiB(qint64 byte) { return double(byte) / (1024.0 * 1024.0); }

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer freed memory stays in quarantine, so resident memory
// says nothing about leaks: LeakSanitizer checks them at exit instead, over a
// shorter run.
constexpr bool MemoriaMisurabile = false;
constexpr int DomandeLunghe = 600;
#else
constexpr bool MemoriaMisurabile = true;
constexpr int DomandeLunghe = 10000;
#endif
constexpr int DomandeIniziali = 100;
// Once the first hundred questions have filled the caches (glyphs, the
// decoded sounds) nothing more should stay; 1 MiB leaves room for malloc's
// own bookkeeping. The boxes' editing history, when it was kept from
// question to question, added about 1.7 MiB over 10,000 questions.
constexpr qint64 Tolleranza = 1024 * 1024;
}

class TestMemoriaSessione : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString errore = m_server.Avvia();
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }
    void cleanup() { Banco::ChiudiTutto(); }
    void memoria_data();
    void memoria();

private:
    ServerSuono m_server;
};

void TestMemoriaSessione::memoria_data()
{
    QTest::addColumn<int>("schermo");
    QTest::newRow("Form2, drawings and sounds") << 2;
    QTest::newRow("Form5, sounds") << 5;
}

void TestMemoriaSessione::memoria()
{
    QFETCH(int, schermo);
    ProgrammaVero programma(QStringLiteral(SPARTELLE_CARTELLA_PROVA), 97);
    FormEsercizio *f = programma.ApriEsercizio(schermo);
    QVERIFY(f);

    // One question answered right, with a wrong answer now and then so that
    // both sounds play; then the events the answer queued (painting the
    // new drawing, the sound) are handled, as the event loop would.
    const auto domanda = [&](int i) {
        if (auto *g = qobject_cast<Form2 *>(f)) {
            if (i % 7 == 0)
                Banco::Scrivi(g->Text1, QStringLiteral("-1"));
            Banco::Scrivi(g->Text1, QString::number(g->Domanda().Numeratore()));
            Banco::Scrivi(g->Text2, QString::number(g->Domanda().Denominatore()));
        } else {
            auto *g5 = static_cast<Form5 *>(f);
            if (i % 7 == 0)
                Banco::Scrivi(g5->Text1, QStringLiteral("-1"));
            Banco::Scrivi(g5->Text1, QString::number(g5->Domanda().Atteso()));
        }
        QCoreApplication::processEvents();
    };

    int i = 0;
    for (; i < DomandeIniziali; ++i)
        domanda(i);
    QCOMPARE(int(programma.punteggio.ContaEsatti()), DomandeIniziali);
    const qint64 prima = Residente();
    for (; i < DomandeLunghe; ++i)
        domanda(i);
    const qint64 dopo = Residente();
    QCOMPARE(int(programma.punteggio.ContaEsatti()), DomandeLunghe);
    qInfo("Form%d: resident memory %.2f MiB after %d questions, %.2f MiB after %d (%+.2f MiB)", schermo, MiB(prima),
          DomandeIniziali, MiB(dopo), DomandeLunghe, MiB(dopo - prima));
    QVERIFY(programma.dialoghi.Avvisi.isEmpty());
    QVERIFY(programma.dialoghi.Inattese.isEmpty());
    QVERIFY(programma.Modali.isEmpty());
    if (!MemoriaMisurabile)
        QSKIP("resident memory is not compared under AddressSanitizer; LeakSanitizer checks at exit");
    QVERIFY(prima > 0);
    QVERIFY2(dopo - prima < Tolleranza, qPrintable(QStringLiteral("%1 MiB more after %2 questions than after %3")
                                                       .arg(MiB(dopo - prima), 0, 'f', 2)
                                                       .arg(DomandeLunghe)
                                                       .arg(DomandeIniziali)));
}

QTEST_MAIN(TestMemoriaSessione)
#include "TestMemoriaSessione.moc"
