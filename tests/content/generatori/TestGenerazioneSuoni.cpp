#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The committed sounds must be what the tool writes today: whoever changes a
// sound changes the tool, runs it and commits both, and a hand-edited or stale
// file shows up here.
class TestGenerazioneSuoni : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_cartella;

    static QByteArray Contenuto(const QString &percorso)
    {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_cartella.isValid());
        // A folder that does not exist yet: the tool makes it.
        const QString uscita = m_cartella.filePath("suoni");
        QProcess strumento;
        strumento.start(QStringLiteral(GENERA_SUONI), {uscita});
        QVERIFY2(strumento.waitForFinished(60000), qPrintable(strumento.errorString()));
        QCOMPARE(strumento.exitStatus(), QProcess::NormalExit);
        QVERIFY2(strumento.exitCode() == 0, strumento.readAllStandardError().constData());
    }

    void ScriveSoloICinqueSuoni()
    {
        const QStringList scritti = QDir(m_cartella.filePath("suoni")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(scritti, QStringList({"no.wav", "si1.wav", "si2.wav", "si3.wav", "si4.wav"}));
    }

    void UgualeAlFileRegistrato_data()
    {
        QTest::addColumn<QString>("nome");
        for (const char *nome : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }

    void UgualeAlFileRegistrato()
    {
        QFETCH(QString, nome);
        const QByteArray scritto = Contenuto(m_cartella.filePath("suoni/" + nome));
        const QByteArray registrato = Contenuto(QStringLiteral(CARTELLA_SUONI "/") + nome);
        QVERIFY2(!registrato.isEmpty(), "committed file missing or empty");
        QCOMPARE(scritto.size(), registrato.size());
        QVERIFY2(scritto == registrato, "the tool writes different bytes: run genera_suoni content/suoni and commit");
    }
};

QTEST_GUILESS_MAIN(TestGenerazioneSuoni)
#include "TestGenerazioneSuoni.moc"
