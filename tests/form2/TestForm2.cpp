/*
 * Drives the screen of exercise 2 the way a child uses it: a drawing appears, its numerator goes
 * in the first box, then its denominator in the second. The sample drawings are made once in a
 * temporary folder, while the list of fractions is rewritten and a new bench built before each
 * test. Random draws are queued in advance and must follow the program's order: the menu's
 * background, the question's colour, then drawings until one shows; a right answer draws its sound
 * before the next question. The checks read widgets, sounds, messages and the number of draws.
 */
#include "Banco.h"
#include "ImmaginiGuaste.h"

#include "app/FormMenu.h"
#include "core/PaletteSfondi.h"
#include "exercises/form2/Form2.h"
#include "frame/CasellaRisposta.h"
#include "frame/RiquadroImmagine.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Counts the activations a window receives.
class ContaAttivazioni : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++Attivazioni;
        // Returning false lets the event go on to the window, so counting does not change how the
        // screen reacts to being activated.
        return false;
    }
    int Attivazioni = 0;
};

// A list of 80 records, one a line; "cambia" may rewrite any line.
QByteArray Lista(const std::function<QByteArray(int, QByteArray)> &cambia = {})
{
    QByteArray testo;
    for (int i = 1; i <= 80; ++i) {
        QByteArray riga = QByteArray::number(i) + ',' + QByteArray::number(i % 5 + 1) + ','
                          + QByteArray::number(i % 5 + 6);
        // An empty std::function throws when called, so the default argument has to be tested
        // first. The callback gets the record without its line end, which is added afterwards and
        // so cannot be lost by a rewrite.
        if (cambia)
            riga = cambia(i, riga);
        testo += riga + "\r\n";
    }
    return testo;
}

// The list the tests use unless they say otherwise: drawing 7 shows 2/4,
// drawing 80 shows 3/8.
QByteArray ListaSolita()
{
    return Lista([](int i, QByteArray r) -> QByteArray {
        // The comma inside the quotes belongs to the name: splitting at every comma would give
        // four fields here instead of three.
        if (i == 1)
            return "\"un intero, tutto\",1,1";
        // A name in place of the number shows that the record's position, not its first field,
        // ties it to drawing 7. Since 2/4 can be reduced, it also tells the list's own numbers
        // from an equal fraction.
        if (i == 7)
            return "sette,2,4";
        if (i == 80)
            return "80,3,8";
        return r;
    });
}
}

// Qt Test runs the private slots in the order of declaration, calling a slot's "_data" partner
// first and then the slot once for each row. init and cleanup surround each of those runs, so rows
// do not share a bench.
class TestForm2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void EntrataAllAttivazione();
    void DueCaselle();
    void FileChiesti_data();
    void FileChiesti();
    void NuovaAttivazioneNonRientra_data();
    void NuovaAttivazioneNonRientra();
    void ListaRilettaAlRientro();
    void ListaInutilizzabile_data();
    void ListaInutilizzabile();
    void Ridisegno_data();
    void Ridisegno();
    void NessunDisegnoSiMostra();

private:
    void ScriviLista(const QByteArray &testo);
    // A question's draws: background, drawing.
    void AccodaDomanda(int colore, int figura);
    // Opens the screen from a fresh menu (one draw for its background) on
    // the question given.
    Form2 *Apri(int colore, int figura);
    QString Percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }
    // With no active window of this application focusWidget() is null, so a true result also means
    // that the screen is active.
    static bool HaFuoco(QWidget *w) { return QApplication::focusWidget() == w; }

    // Declared before the bench, so it is destroyed after it and the folder outlives the screens
    // reading from it.
    QTemporaryDir m_cartella;
    std::unique_ptr<Banco> m_banco;
};

void TestForm2::initTestCase()
{
    QVERIFY(m_cartella.isValid());
    // QImage::save does not create folders, so "parti" has to exist before the first drawing is
    // written.
    QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("parti")));
    for (int n : {1, 7, 80}) {
        QImage img(30, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(Percorso(QStringLiteral("parti/%1.jpg").arg(n)), "JPG"));
    }
    // Drawings that do not show: 2 is a PNG, 3 a JPEG of 5000 x 10 pixels,
    // 4 a PNG whose header claims 20000 x 20000; the others are missing.
    QImage piccola(30, 30, QImage::Format_RGB32);
    piccola.fill(Qt::darkGreen);
    // The explicit format wins over the file extension: the file is a sound PNG and fails only
    // because the name promises a JPEG.
    QVERIFY(piccola.save(Percorso(QStringLiteral("parti/2.jpg")), "PNG"));
    QImage larga(5000, 10, QImage::Format_RGB32);
    larga.fill(Qt::darkGreen);
    QVERIFY(larga.save(Percorso(QStringLiteral("parti/3.jpg")), "JPG"));
    QVERIFY(ImmaginiGuaste::Png(Percorso(QStringLiteral("parti/4.jpg")), 20000, 20000));
}

void TestForm2::init()
{
    // The list must be on disk before a test opens the screen. Writing it here also restores it
    // after a test that changed or removed it.
    ScriviLista(ListaSolita());
    m_banco = std::make_unique<Banco>(m_cartella.path());
}

void TestForm2::cleanup()
{
    // Runs after each data row too. A dialog or modal window the test did not provide for fails it
    // here, even if its own checks passed.
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
}

void TestForm2::ScriviLista(const QByteArray &testo)
{
    // Truncate matters when the new list is shorter than the old one, whose tail would otherwise
    // remain. The text reaches the disk when f is destroyed on return.
    QFile f(Percorso(QStringLiteral("parti/lista.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(testo), testo.size());
}

void TestForm2::AccodaDomanda(int colore, int figura)
{
    // The colour goes in before the drawing because the screen draws them in that order. Swapped,
    // the value meant for one range would be waiting when the other is asked for.
    m_banco->caso.AccodaEstrai(18, 1, colore);
    m_banco->caso.AccodaEstrai(80, 1, figura);
}

Form2 *TestForm2::Apri(int colore, int figura)
{
    m_banco->caso.AccodaEstrai(14, 1, 1);
    AccodaDomanda(colore, figura);
    // The cast gives null when the screen that opened is not a Form2, or none did, so callers
    // check the result before using it.
    return qobject_cast<Form2 *>(m_banco->ApriEsercizio(2));
}

void TestForm2::EntrataAllAttivazione()
{
    // Made but not yet shown and active: nothing has run.
    Form2 fuori(m_banco->ambiente);
    QVERIFY(!fuori.Flusso().Entrato());
    QVERIFY(fuori.Image1->Percorso().isEmpty());
    // Has to be read before Apri, whose own draws raise the counter.
    QCOMPARE(m_banco->caso.Estrazioni, 0);

    Form2 *f = Apri(5, 7);
    QVERIFY(f);
    QVERIFY(f->Flusso().Entrato());
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    // An empty queue shows that entering consumed the menu's draw and the question's two, with
    // none left over.
    QVERIFY(m_banco->caso.CopioneFinito());
    // The first question's box has the focus, which only a visible screen gives.
    QVERIFY(HaFuoco(f->Text1));
    QVERIFY(f->Text1->isEnabled());
    QVERIFY(!f->Text2->isEnabled());
}

void TestForm2::DueCaselle()
{
    Form2 *f = Apri(5, 7); // 2/4
    QVERIFY(f);
    QCOMPARE(f->Domanda().Numeratore(), 2);
    QCOMPARE(f->Domanda().Denominatore(), 4);
    const QString no = Percorso(QStringLiteral("suoni/no.wav"));

    // 1/2 is the same fraction, but the list says 2/4: the numerator 1 is wrong.
    Banco::Scrivi(f->Text1, QStringLiteral("1"));
    // A count above zero is written with a blank in front, while the starting value is a bare "0";
    // the comparisons need that exact text.
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(m_banco->riproduttore.Suonati, QStringList{no});
    QCOMPARE(f->Text1->text(), QStringLiteral("1"));
    QVERIFY(f->Text1->isEnabled());
    QVERIFY(HaFuoco(f->Text1));
    QVERIFY(!f->Text2->isEnabled());
    QVERIFY(f->Text2->text().isEmpty());

    // The right numerator moves to the denominator, silently.
    Banco::Scrivi(f->Text1, QStringLiteral(" 2 "));
    QVERIFY(!f->Text1->isEnabled());
    QCOMPARE(f->Text1->text(), QStringLiteral(" 2 "));
    QVERIFY(f->Text2->isEnabled());
    QVERIFY(HaFuoco(f->Text2));
    // Still the one sound from the wrong numerator: accepting the numerator adds none.
    QCOMPARE(m_banco->riproduttore.Suonati.size(), 1);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QVERIFY(!f->ComandoIconaSi->isVisible());
    QVERIFY(f->ComandoIconaNo->isVisible());

    // A wrong denominator keeps the numerator disabled and accepted.
    Banco::Scrivi(f->Text2, QStringLiteral("2"));
    // The count continues over both boxes: one wrong numerator and one wrong denominator make 2.
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QVERIFY(!f->Text1->isEnabled());
    QCOMPARE(f->Text1->text(), QStringLiteral(" 2 "));
    QCOMPARE(f->Text2->text(), QStringLiteral("2"));
    QVERIFY(HaFuoco(f->Text2));
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("parti/7.jpg")));

    // The right one: counted, and a new drawing with empty boxes.
    m_banco->caso.AccodaEstrai(4, 1, 3);
    AccodaDomanda(11, 80);
    Banco::Scrivi(f->Text2, QStringLiteral("4"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QCOMPARE(m_banco->riproduttore.Suonati.last(), Percorso(QStringLiteral("suoni/si3.wav")));
    QVERIFY(f->ComandoIconaSi->isVisible());
    QVERIFY(!f->ComandoIconaNo->isVisible());
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("parti/80.jpg")));
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(11));
    QVERIFY(f->Text1->text().isEmpty());
    QVERIFY(f->Text2->text().isEmpty());
    QVERIFY(f->Text1->isEnabled());
    QVERIFY(!f->Text2->isEnabled());
    QVERIFY(HaFuoco(f->Text1));

    // 3/8 now.
    Banco::Scrivi(f->Text1, QStringLiteral("3"));
    QVERIFY(HaFuoco(f->Text2));
}

void TestForm2::FileChiesti_data()
{
    QTest::addColumn<int>("figura");
    QTest::addColumn<QString>("file");

    QTest::newRow("1") << 1 << "parti/1.jpg";
    // The file name is the plain number: 7 asks for 7.jpg, not 07.jpg.
    QTest::newRow("7, senza zero davanti") << 7 << "parti/7.jpg";
    QTest::newRow("80") << 80 << "parti/80.jpg";
}

void TestForm2::FileChiesti()
{
    QFETCH(int, figura);
    QFETCH(QString, file);

    Form2 *f = Apri(13, figura);
    QVERIFY(f);
    QCOMPARE(int(f->Domanda().Figura), figura);
    QCOMPARE(f->Image1->Percorso(), Percorso(file));
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    // With the drawing in place, the draws are the menu's and the question's two.
    QCOMPARE(m_banco->caso.Estrazioni, 3);
    // The source is 30 x 30, so the drawing is enlarged to the frame's 267 pixels a side, counted
    // in device pixels: at a ratio of 2 the pixmap is 534 x 534.
    QCOMPARE(f->Image1->Pixmap().size(), QSize(267, 267) * f->Image1->devicePixelRatioF());
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(13));
}

void TestForm2::NuovaAttivazioneNonRientra_data()
{
    QTest::addColumn<bool>("messaggio");
    QTest::newRow("un messaggio davanti") << true;
    QTest::newRow("un altro programma") << false;
}

void TestForm2::NuovaAttivazioneNonRientra()
{
    QFETCH(bool, messaggio);

    Form2 *f = Apri(5, 7);
    QVERIFY(f);
    // 2 is right and 9 is wrong for 2/4, which leaves a state worth losing: an accepted numerator,
    // one error and text in both boxes. Entering again would wipe them.
    Banco::Scrivi(f->Text1, QStringLiteral("2"));
    Banco::Scrivi(f->Text2, QStringLiteral("9"));
    const int estrazioni = m_banco->caso.Estrazioni;

    // Another window takes the activation, then the screen has it back.
    ContaAttivazioni conta;
    // Installed after the screen has opened, so the activation that started the exercise is not
    // counted.
    f->installEventFilter(&conta);
    std::unique_ptr<QWidget> altra;
    if (messaggio)
        altra = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Le spartelle"),
                                              QStringLiteral("Informazioni"), QMessageBox::Ok, f);
    else
        altra = std::make_unique<QWidget>();
    altra->show();
    altra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(altra.get()));
    altra->close();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    // Without this the checks below could pass merely because no new activation had reached the
    // screen.
    QTRY_VERIFY(conta.Attivazioni >= 1);

    QCOMPARE(m_banco->caso.Estrazioni, estrazioni);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), 1);
    QCOMPARE(f->Text1->text(), QStringLiteral("2"));
    QVERIFY(!f->Text1->isEnabled());
    QCOMPARE(f->Text2->text(), QStringLiteral("9"));
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("parti/7.jpg")));
}

void TestForm2::ListaRilettaAlRientro()
{
    // A QPointer turns null when the screen is destroyed, which is what the wait after leaving
    // looks for.
    QPointer<Form2> f = Apri(5, 7);
    QVERIFY(f);
    Banco::Scrivi(f->Text1, QStringLiteral("5"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), 1);

    // Back to the menu (which draws its background), the list changed meanwhile.
    m_banco->dialoghi.Rispondi(true);
    m_banco->caso.AccodaEstrai(14, 1, 2);
    f->mnuesci->trigger();
    QTRY_VERIFY(!f);
    // Drawing 7 becomes 5/6, so the 5 that was wrong against 2/4 is now right. A list kept from
    // the first visit would reject it.
    ScriviLista(Lista([](int i, QByteArray r) -> QByteArray { return i == 7 ? "7,5,6" : r; }));

    f = Apri(5, 7);
    QVERIFY(f);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->punteggio.ContaErrati(), 0);
    Banco::Scrivi(f->Text1, QStringLiteral("5"));
    QVERIFY(f->Text2->isEnabled());
    m_banco->caso.AccodaEstrai(4, 1, 1);
    AccodaDomanda(1, 1);
    Banco::Scrivi(f->Text2, QStringLiteral("6"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
}

void TestForm2::ListaInutilizzabile_data()
{
    QTest::addColumn<bool>("presente");
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<QString>("avviso");

    QTest::newRow("mancante") << false << QByteArray()
                              << QStringLiteral(
                                     "Manca il file parti/lista.txt: senza di esso l'esercizio non sa quale frazione "
                                     "mostra ciascun disegno.\nCercato in: %1")
                                     .arg(QDir::toNativeSeparators(Percorso(QStringLiteral("parti/lista.txt"))));
    QTest::newRow("corta") << true << ListaSolita().left(ListaSolita().indexOf("41,"))
                           << QStringLiteral(
                                  "Il file parti/lista.txt è danneggiato: finisce alla riga 40, dopo la figura 40: "
                                  "mancano le figure da 41 a 80.");
    QTest::newRow("numero guasto") << true << Lista([](int i, QByteArray r) -> QByteArray {
        return i == 12 ? "12,3,quattro" : r;
    })
                                   << QStringLiteral(
                                          "Il file parti/lista.txt è danneggiato: alla riga 12 il denominatore della "
                                          "figura 12 («quattro») non è un numero intero.");
}

void TestForm2::ListaInutilizzabile()
{
    QFETCH(bool, presente);
    QFETCH(QByteArray, testo);
    QFETCH(QString, avviso);

    if (presente)
        ScriviLista(testo);
    else
        QVERIFY(QFile::remove(Percorso(QStringLiteral("parti/lista.txt"))));

    m_banco->caso.AccodaEstrai(14, 1, 1);
    QVERIFY(!m_banco->ApriEsercizio(2));
    QCOMPARE(m_banco->dialoghi.Avvisi, QStringList{avviso});
    // Objects given to deleteLater go away only when their event is delivered. Delivering it here
    // keeps a closed screen from being counted among the visible ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> aperti = Banco::SchermiVisibili();
    QCOMPARE(aperti.size(), 1);
    QVERIFY(qobject_cast<FormMenu *>(aperti.first()));
    QCOMPARE(m_banco->navigatore.SchermoAperto(), aperti.first());
    // Not a single question was drawn: only the menus' backgrounds.
    QCOMPARE(m_banco->caso.Estrazioni, 2);
    QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
}

void TestForm2::Ridisegno_data()
{
    // The drawings drawn, in order, until one shows; the colour is drawn
    // once, before them.
    QTest::addColumn<QList<int>>("estratte");
    QTest::addColumn<int>("mostrata");

    // Only 1, 7 and 80 are usable drawings, so 9 stands for a missing file and 2, 3 and 4 for the
    // spoiled ones made in initTestCase.
    QTest::newRow("missing, then shown") << QList<int>{9, 7} << 7;
    QTest::newRow("a PNG called .jpg, then shown") << QList<int>{2, 80} << 80;
    QTest::newRow("10 px high and 5000 px wide, then shown") << QList<int>{3, 1} << 1;
    QTest::newRow("a PNG whose header claims 20000 x 20000, then shown") << QList<int>{4, 7} << 7;
    QTest::newRow("three that do not show, then shown") << QList<int>{9, 4, 2, 3, 80} << 80;
}

void TestForm2::Ridisegno()
{
    QFETCH(QList<int>, estratte);
    QFETCH(int, mostrata);

    m_banco->caso.AccodaEstrai(14, 1, 1);
    m_banco->caso.AccodaEstrai(18, 1, 5);
    for (int figura : estratte)
        m_banco->caso.AccodaEstrai(80, 1, figura);
    QPointer<Form2> f = qobject_cast<Form2 *>(m_banco->ApriEsercizio(2));
    QVERIFY(f);
    QVERIFY(m_banco->dialoghi.Avvisi.isEmpty());
    QVERIFY(m_banco->caso.CopioneFinito());
    // One draw for the menu, one for the colour and one for each drawing tried: {9, 7} gives 2 + 2
    // = 4. A second colour draw on a retry would exceed that.
    QCOMPARE(m_banco->caso.Estrazioni, 2 + estratte.size());
    QCOMPARE(int(f->Domanda().Figura), mostrata);
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("parti/%1.jpg").arg(mostrata)));
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(5));
    QVERIFY(HaFuoco(f->Text1));

    // The list's fraction of the drawing on show is the one asked for.
    Banco::Scrivi(f->Text1, QString::number(f->Domanda().Lista().Numeratore(mostrata)));
    m_banco->caso.AccodaEstrai(4, 1, 1);
    AccodaDomanda(5, 7);
    Banco::Scrivi(f->Text2, QString::number(f->Domanda().Lista().Denominatore(mostrata)));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
}

void TestForm2::NessunDisegnoSiMostra()
{
    // The list in place, and not one drawing that shows.
    QTemporaryDir altra;
    QVERIFY(QDir(altra.path()).mkpath(QStringLiteral("parti")));
    QVERIFY(
        QFile::copy(Percorso(QStringLiteral("parti/lista.txt")), altra.filePath(QStringLiteral("parti/lista.txt"))));
    // One file is present but is a PNG, so the screen cannot conclude from its mere existence that
    // there is something to show.
    QVERIFY(QFile::copy(Percorso(QStringLiteral("parti/2.jpg")), altra.filePath(QStringLiteral("parti/2.jpg"))));
    // Replaces the bench made by init, which points at the shared folder. As it is held in the
    // same member, cleanup checks this one.
    m_banco = std::make_unique<Banco>(altra.path());
    m_banco->caso.AccodaEstrai(14, 1, 1);

    QVERIFY(!m_banco->ApriEsercizio(2));
    // A single message is expected however many drawings were tried, and it names the folder
    // rather than a file.
    QCOMPARE(m_banco->dialoghi.Avvisi,
             QStringList{QStringLiteral("Le figure della cartella parti mancano o sono danneggiate: l'esercizio non "
                                        "ha nessuna figura da mostrare.\nCercate in: %1")
                             .arg(QDir::toNativeSeparators(altra.filePath(QStringLiteral("parti"))))});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> aperti = Banco::SchermiVisibili();
    QCOMPARE(aperti.size(), 1);
    QVERIFY(qobject_cast<FormMenu *>(aperti.first()));
    QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
}

// The class is declared in a .cpp file, so the moc output is included after it; Qt Test needs that
// to find the slots.
QTEST_MAIN(TestForm2)
#include "TestForm2.moc"
