#include "Inchiostro.h"

#include "app/Programma.h"
#include "core/Twips.h"
#include "frame/CasellaRisposta.h"
#include "frame/DialoghiQt.h"
#include "frame/Pulsante.h"
#include "suono/RiproduttoreQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

// The frame's own widgets: the answer box that confirms on the release of
// Enter, the button that clicks once however long Enter is held, the real
// message boxes, and the player that never waits.
class TestCornice : public QObject
{
    Q_OBJECT
private slots:
    void invioSoloAlRilascio_data();
    void invioSoloAlRilascio();
    void initTestCase();
    void pulsanteIgnoraRipetizione();
    void didascaliaInRighe_data();
    void didascaliaInRighe();
    void domandaVera_data();
    void domandaVera();
    void informazioneVera();
    void riproduttoreSenzaFile_data();
    void riproduttoreSenzaFile();

private:
    static QKeyEvent Tasto(QEvent::Type tipo, Qt::Key k, bool ripetuto)
    {
        return QKeyEvent(tipo, k, Qt::NoModifier, QString(), ripetuto);
    }
};

// The fonts as the program maps them.
void TestCornice::initTestCase() { Programma::PreparaApplicazione(); }

void TestCornice::invioSoloAlRilascio_data()
{
    // Each event: 'P' press, 'R' release, 'p' auto-repeat press, 'r' auto-repeat release.
    QTest::addColumn<QString>("eventi");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("conferme");

    QTest::newRow("press alone") << "P" << int(Qt::Key_Return) << 0;
    QTest::newRow("press and release") << "PR" << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad enter") << "PR" << int(Qt::Key_Enter) << 1;
    QTest::newRow("held with auto-repeat") << "PrprprR" << int(Qt::Key_Return) << 1;
    QTest::newRow("release whose press went elsewhere") << "R" << int(Qt::Key_Return) << 0;
    QTest::newRow("two real presses") << "PRPR" << int(Qt::Key_Return) << 2;
    QTest::newRow("other key") << "PR" << int(Qt::Key_A) << 0;
}

void TestCornice::invioSoloAlRilascio()
{
    QFETCH(QString, eventi);
    QFETCH(int, tasto);
    QFETCH(int, conferme);

    CasellaRisposta casella;
    casella.show();
    QVERIFY(QTest::qWaitForWindowExposed(&casella));
    QSignalSpy spia(&casella, &CasellaRisposta::InvioRilasciato);
    for (QChar c : eventi) {
        const bool premuto = c.toUpper() == QLatin1Char('P');
        const bool ripetuto = c.isLower();
        QKeyEvent e = Tasto(premuto ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key(tasto), ripetuto);
        const qsizetype prima = spia.count();
        QApplication::sendEvent(&casella, &e);
        // A press never confirms anything.
        if (premuto)
            QCOMPARE(spia.count(), prima);
    }
    QCOMPARE(spia.count(), conferme);
}

void TestCornice::pulsanteIgnoraRipetizione()
{
    Pulsante b(QStringLiteral("Conferma la parte colorata"));
    b.resize(113, 49);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QSignalSpy spia(&b, &QPushButton::clicked);
    QKeyEvent p = Tasto(QEvent::KeyPress, Qt::Key_Return, false);
    QApplication::sendEvent(&b, &p);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent r = Tasto(QEvent::KeyPress, Qt::Key_Return, true);
        QApplication::sendEvent(&b, &r);
    }
    QCOMPARE(spia.count(), 1);
}

// The captions of the designed buttons as drawn: each on as many lines as
// it needs, every line whole inside the button and centred across it. A
// caption that did not wrap would run out of the button at both sides.
void TestCornice::didascaliaInRighe_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<double>("punti");
    QTest::addColumn<int>("righe");

    QTest::newRow("confirm the colouring")
        << "Conferma la parte colorata" << QSize(1695, 735) << "MS Sans Serif" << 8.25 << 2;
    QTest::newRow("menu, equal parts") << QString::fromUtf8("scopri se l'unità è divisa in parti uguali")
                                       << QSize(3240, 840) << "Arial" << 11.25 << 2;
    QTest::newRow("menu, drawing") << "osserva il disegno e scrivi la frazione" << QSize(3240, 840) << "Arial" << 11.25
                                   << 2;
    QTest::newRow("menu, words") << "dalle parole alla frazione" << QSize(3240, 840) << "Arial" << 11.25 << 1;
    QTest::newRow("menu, exit") << "Esci" << QSize(3255, 735) << "Arial" << 18.0 << 1;
    QTest::newRow("yes, with its accent") << QString::fromUtf8("sì") << QSize(1815, 1335) << "Arial" << 20.25 << 1;
    QTest::newRow("menu, colouring") << "colora la parte frazionaria" << QSize(3240, 840) << "Arial" << 11.25 << 1;
    QTest::newRow("menu, fraction of a number")
        << "trova la frazione di un numero" << QSize(3240, 840) << "Arial" << 11.25 << 2;
    QTest::newRow("no") << "no" << QSize(1815, 1335) << "Arial" << 20.25 << 1;
}

void TestCornice::didascaliaInRighe()
{
    QFETCH(QString, testo);
    QFETCH(QSize, twips);
    QFETCH(QString, famiglia);
    QFETCH(double, punti);
    QFETCH(int, righe);
    Pulsante b(testo);
    b.setFont(Twips::Grassetto(qPrintable(famiglia), punti));
    b.resize(Twips::Px(twips.width()), Twips::Px(twips.height()));
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));

    const QList<QRect> disegnate = Inchiostro::RigheDi(&b, QColor(0, 200, 0));
    QCOMPARE(disegnate.size(), righe);
    for (const QRect &r : disegnate) {
        // Inside the bevel, clear of it, and centred within two pixels.
        QVERIFY2(r.left() >= 3 && r.right() <= b.width() - 4,
                 qPrintable(QStringLiteral("line %1 runs out").arg(r.left())));
        QVERIFY(qAbs(r.left() - (b.width() - 1 - r.right())) <= 2);
        QVERIFY(r.top() >= 2 && r.bottom() <= b.height() - 3);
    }
    for (qsizetype i = 1; i < disegnate.size(); ++i)
        QVERIFY(disegnate[i].top() > disegnate[i - 1].bottom());
}

void TestCornice::domandaVera_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("Sì") << true;
    QTest::newRow("No") << false;
}

void TestCornice::domandaVera()
{
    QFETCH(bool, si);
    DialoghiQt dialoghi;
    bool visto = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        visto = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Le spartelle"));
        QCOMPARE(box->text(), QStringLiteral("Vuoi uscire dal programma?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Sì"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("No"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        if (si)
            QTest::keyClick(box, Qt::Key_Return); // the default button
        else
            box->button(QMessageBox::No)->click();
    });
    QCOMPARE(dialoghi.ChiediSiNo(QStringLiteral("Vuoi uscire dal programma?")), si);
    QVERIFY(visto);
}

void TestCornice::informazioneVera()
{
    DialoghiQt dialoghi;
    bool visto = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        visto = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Le spartelle"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
        box->buttons().first()->click();
    });
    dialoghi.Informa(QStringLiteral("riga 1\r\nriga 2"));
    QVERIFY(visto);
}

// A file the player cannot play is silence: no effect is made for it, when
// the player is made or when the file is asked for (so no audio stream opens
// and Qt is never left loading a damaged file), and asking to play never runs
// the event loop, so the call returns without waiting on the audio device.
void TestCornice::riproduttoreSenzaFile_data()
{
    QTest::addColumn<QByteArray>("contenuto"); // what the file holds; empty: no file at all
    QTest::addColumn<bool>("elencato");        // among the files the player was made with

    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("header only, cut short") << QByteArray("RIFF\0\0\0\0WAVEjunk", 16) << true;
    QTest::newRow("empty file") << QByteArray("", 0) << true;
    QTest::newRow("text named .wav") << QByteArray("non sono un suono\n") << true;
    QTest::newRow("good file never loaded") << QByteArray("-") << false;
}

void TestCornice::riproduttoreSenzaFile()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, elencato);
    QTemporaryDir cartella;
    const QString buono = QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/no.wav");
    QString percorso = cartella.filePath(QStringLiteral("suono.wav"));
    if (contenuto == "-") {
        percorso = QStringLiteral(SPARTELLE_SORGENTI "/content/suoni/si1.wav");
    } else if (!contenuto.isNull()) {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    QStringList percorsi{buono};
    if (elencato)
        percorsi << percorso;
    RiproduttoreQt r(percorsi);
    // Only the good file has its effects.
    const QList<QSoundEffect *> effetti = r.findChildren<QSoundEffect *>();
    QCOMPARE(effetti.size(), RiproduttoreQt::EffettiPerFile);
    for (QSoundEffect *e : effetti)
        QCOMPARE(e->source(), QUrl::fromLocalFile(buono));

    for (int i = 0; i < 3; ++i) {
        bool ciclo = false;
        QTimer::singleShot(0, this, [&] { ciclo = true; });
        r.Suona(buono);
        r.Suona(percorso);
        QVERIFY2(!ciclo, "the player ran the event loop while asked to play");
        QCoreApplication::processEvents();
        QVERIFY(ciclo);
    }
    QCOMPARE(r.findChildren<QSoundEffect *>(), effetti);
}

QTEST_MAIN(TestCornice)
#include "TestCornice.moc"
