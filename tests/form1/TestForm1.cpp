/*
 * Drives the Form1 screen with scripted draws and real mouse clicks, then checks its picture,
 * captions, faces, background, sounds and warnings. Draws are queued in the order the screen takes
 * them, and before the opening or click that uses them up. The sample pictures are written once
 * into a temporary folder shared by the tests, while the bench with its script, counts and
 * recorded sounds is made anew for each data row. Tests that need a broken or shrinking folder
 * build their own and replace the bench with one that points there.
 */
#include "Banco.h"
#include "ImmaginiGuaste.h"

#include "app/FormMenu.h"

#include "core/PaletteSfondi.h"
#include "exercises/form1/Form1.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Records, at the moment a Form1 is first shown, what it showed.
class SpiaMostra : public QObject
{
public:
    // Installed on the application, this sees the events of all its widgets, so the cast picks out
    // Form1 and the menu's own Show is passed over.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Visto is set after the cast succeeds, so the first Show of a Form1 is kept and a later
        // one cannot overwrite it.
        if (e->type() == QEvent::Show && !Visto)
            if (auto *f = qobject_cast<Form1 *>(o)) {
                Visto = true;
                EntratoAllaMostra = f->Flusso().Entrato();
                TestoEsatti = f->EtichettaEsatti->text();
                Immagine = f->Image1->Percorso();
            }
        // False lets the event go on to the widget; true would swallow it and change what is being
        // observed.
        return false;
    }
    bool Visto = false;
    // Starts false, and is checked along with Visto, so "never shown" and "shown before entering"
    // fail on different lines.
    bool EntratoAllaMostra = false;
    QString TestoEsatti;
    QString Immagine;
};
}

// The draws of set and number, in order.
using Estratte = QList<QPair<int, int>>;

// Qt Test runs initTestCase once, and init and cleanup around each data row; a slot ending in
// _data supplies the rows of the slot it is named after.
class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void EntrataPrimaDiMostrarsi();
    void Risposte_data();
    void Risposte();
    void DueErroriDiFila();
    void FileChiesti_data();
    void FileChiesti();
    void Ridisegno_data();
    void Ridisegno();
    void NessunaFiguraSiMostra_data();
    void NessunaFiguraSiMostra();
    void FigureSparitePerStrada();
    void NienteDiLeggibileDiceLInsieme_data();
    void NienteDiLeggibileDiceLInsieme();

private:
    // A question's draws: background, set (1 = equal parts), number.
    void AccodaDomanda(int colore, int gruppo, int numero);
    // Opens the screen from a fresh menu (whose background takes one draw
    // first) on the question given.
    Form1 *Apri(int colore, int gruppo, int numero);
    // Takes a name relative to the program folder, such as sino/s7.jpg, and gives the full path
    // that Image1 is expected to report.
    QString Percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }

    // Shared by all the tests and deleted with the test object. Nothing may change it after
    // initTestCase: a test that removes a picture works on a copy.
    QTemporaryDir m_cartella;
    std::unique_ptr<Banco> m_banco;
};

void TestForm1::initTestCase()
{
    // A few small pictures, not square, so that the stretch shows: every
    // other picture the tests ask for is missing, and n2 to n5 do not show:
    // n2 is not a picture, n3 a PNG, n4 a JPEG 5000 pixels wide, n5 a JPEG
    // whose header claims 20000 x 20000 pixels.
    QVERIFY(m_cartella.isValid());
    // The subfolder has to exist first, since saving an image does not create missing folders.
    QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("sino")));
    // The numbers are both ends of the range 1 to 35 and a single digit between them, in each set.
    // The first letter picks the colour: s is blue, n is red.
    for (const char *nome : {"s1", "s7", "s35", "n1", "n7", "n35"}) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(nome[0] == 's' ? Qt::blue : Qt::red));
        QVERIFY(img.save(Percorso(QStringLiteral("sino/%1.jpg").arg(QLatin1String(nome))), "JPG"));
    }
    QFile guasto(Percorso(QStringLiteral("sino/n2.jpg")));
    QVERIFY(guasto.open(QIODevice::WriteOnly));
    guasto.write("questo non è un JPEG");
    // Closing flushes the bytes, so the file is complete on disk before a test reads or copies it.
    guasto.close();
    QImage piccola(40, 30, QImage::Format_RGB32);
    piccola.fill(Qt::red);
    // The explicit format wins over the suffix, so PNG bytes end up under a .jpg name.
    QVERIFY(piccola.save(Percorso(QStringLiteral("sino/n3.jpg")), "PNG"));
    // A valid JPEG of 5000 x 10 = 50000 pixels, fewer than the 267 x 267 = 71289 of the box: it is
    // the long side that is put to the test, not the area.
    QImage larga(5000, 10, QImage::Format_RGB32);
    larga.fill(Qt::red);
    QVERIFY(larga.save(Percorso(QStringLiteral("sino/n4.jpg")), "JPG"));
    QVERIFY(ImmaginiGuaste::Jpeg(Percorso(QStringLiteral("sino/n5.jpg")), 20000, 20000));
}

void TestForm1::init() { m_banco = std::make_unique<Banco>(m_cartella.path()); }

// An unexpected dialog fails the test even if its own checks passed. A test that provokes a
// warning must therefore check it and empty Avvisi before it ends.
void TestForm1::cleanup()
{
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    QCOMPARE(m_banco->dialoghi.Avvisi, QStringList());
    QCOMPARE(m_banco->Modali, QStringList());
    m_banco.reset();
}

void TestForm1::AccodaDomanda(int colore, int gruppo, int numero)
{
    // The arguments are how many values there are, the lowest, and the one to give: 2, 0 covers 0
    // and 1, while 35, 1 covers 1 to 35. So 3, 1, 7 asks for background 3 and sino/s7.jpg.
    m_banco->caso.AccodaEstrai(18, 1, colore);
    m_banco->caso.AccodaEstrai(2, 0, gruppo);
    m_banco->caso.AccodaEstrai(35, 1, numero);
}

// The script is filled before opening because the menu and the first question draw while they
// open. The result is null if no Form1 comes up, so callers verify it before use.
Form1 *TestForm1::Apri(int colore, int gruppo, int numero)
{
    m_banco->caso.AccodaEstrai(14, 1, 1);
    AccodaDomanda(colore, gruppo, numero);
    return qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
}

void TestForm1::EntrataPrimaDiMostrarsi()
{
    SpiaMostra spia;
    // The form does not exist yet, so the filter goes on the application, and before the opening.
    qApp->installEventFilter(&spia);
    Form1 *f = Apri(3, 1, 7);
    qApp->removeEventFilter(&spia);
    QVERIFY(f);
    QVERIFY(spia.Visto);
    QVERIFY(spia.EntratoAllaMostra);
    QCOMPARE(spia.TestoEsatti, QStringLiteral("0"));
    QCOMPARE(spia.Immagine, Percorso(QStringLiteral("sino/s7.jpg")));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    // As designed on entry: the sad face on top.
    QVERIFY(f->ComandoIconaNo->isVisible());
    // isVisible tells whether a widget is hidden, not whether another covers it, so both faces
    // pass here. The first answer is what hides one of them.
    QVERIFY(f->ComandoIconaSi->isVisible());
}

void TestForm1::Risposte_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<bool>("si");
    QTest::addColumn<bool>("giusta");

    // A row is right when the set and the button agree: set 1 with "sì", or set 0 with "no".
    QTest::newRow("parti uguali, sì") << 1 << true << true;
    QTest::newRow("parti uguali, no") << 1 << false << false;
    QTest::newRow("parti disuguali, no") << 0 << false << true;
    QTest::newRow("parti disuguali, sì") << 0 << true << false;
}

void TestForm1::Risposte()
{
    QFETCH(int, gruppo);
    QFETCH(bool, si);
    QFETCH(bool, giusta);

    Form1 *f = Apri(3, gruppo, 7);
    QVERIFY(f);
    const QString prima = Percorso(gruppo ? QStringLiteral("sino/s7.jpg") : QStringLiteral("sino/n7.jpg"));
    QCOMPARE(f->Image1->Percorso(), prima);
    QCOMPARE(f->Domanda().PartiUguali, gruppo == 1);
    // The number drawn is the palette index as it stands, with no offset: draw 3 gives
    // PaletteSfondi(3).
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(3));

    Pulsante *giustoPulsante = gruppo ? f->Command1 : f->Command2;
    Pulsante *sbagliatoPulsante = gruppo ? f->Command2 : f->Command1;
    Pulsante *cliccato = si ? f->Command1 : f->Command2;

    if (giusta) {
        // A right answer draws for its sound before the next question draws, so this must be
        // queued first. Value 2 leads to si2.wav.
        m_banco->caso.AccodaEstrai(4, 1, 2); // the success sound
        // 1 - gruppo swaps the set, so the new picture, its answer and its colour all differ from
        // the old ones and a question left unchanged cannot pass.
        AccodaDomanda(9, 1 - gruppo, 35);    // the next question
        QTest::mouseClick(cliccato, Qt::LeftButton);
        // A caption reads "0" until its count is first written, and written counts carry a leading
        // space. " 1" beside "0" thus shows that one caption was rewritten and the other left
        // alone.
        QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(m_banco->riproduttore.Suonati.last(),
                 QDir(m_cartella.path()).filePath(QStringLiteral("suoni/si2.wav")));
        QVERIFY(f->ComandoIconaSi->isVisible());
        QVERIFY(!f->ComandoIconaNo->isVisible());
        QCOMPARE(f->Image1->Percorso(),
                 Percorso(gruppo ? QStringLiteral("sino/n35.jpg") : QStringLiteral("sino/s35.jpg")));
        QCOMPARE(f->Domanda().PartiUguali, gruppo == 0);
        QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(9));
        // No scripted draw is left over, so the click took the sound's draw and all three of the
        // new question.
        QVERIFY(m_banco->caso.CopioneFinito());
        return;
    }

    // Taken after the opening, so that draws made by the wrong click alone would raise it.
    const int estrazioni = m_banco->caso.Estrazioni;
    QTest::mouseClick(cliccato, Qt::LeftButton);
    // Ties the table to the buttons: a row marked wrong must really have clicked the wrong one.
    QCOMPARE(cliccato, sbagliatoPulsante);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    // The whole list is compared, so this also proves that opening the screen played nothing.
    QCOMPARE(m_banco->riproduttore.Suonati,
             QStringList{QDir(m_cartella.path()).filePath(QStringLiteral("suoni/no.wav"))});
    QVERIFY(!f->ComandoIconaSi->isVisible());
    QVERIFY(f->ComandoIconaNo->isVisible());
    // The same question stays, and nothing was drawn for it.
    QCOMPARE(m_banco->caso.Estrazioni, estrazioni);
    QCOMPARE(f->Image1->Percorso(), prima);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(3));

    // The right button now is counted right.
    m_banco->caso.AccodaEstrai(4, 1, 1);
    AccodaDomanda(5, 1, 1);
    QTest::mouseClick(giustoPulsante, Qt::LeftButton);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("sino/s1.jpg")));
}

// The picture is from set 0, so "sì" is wrong both times. The second click on the same button must
// count and sound again, with the question unchanged.
void TestForm1::DueErroriDiFila()
{
    Form1 *f = Apri(4, 0, 7);
    QVERIFY(f);
    const int estrazioni = m_banco->caso.Estrazioni;
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(m_banco->punteggio.ContaErrati(), 2);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 2"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->riproduttore.Suonati.size(), 2);
    QCOMPARE(m_banco->caso.Estrazioni, estrazioni);
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("sino/n7.jpg")));
    QVERIFY(!f->Domanda().PartiUguali);
}

void TestForm1::FileChiesti_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("file");

    QTest::newRow("s1") << 1 << 1 << "sino/s1.jpg";
    QTest::newRow("s7, senza zero davanti") << 1 << 7 << "sino/s7.jpg";
    QTest::newRow("s35") << 1 << 35 << "sino/s35.jpg";
    QTest::newRow("n1") << 0 << 1 << "sino/n1.jpg";
    QTest::newRow("n7, senza zero davanti") << 0 << 7 << "sino/n7.jpg";
    QTest::newRow("n35") << 0 << 35 << "sino/n35.jpg";
}

void TestForm1::FileChiesti()
{
    QFETCH(int, gruppo);
    QFETCH(int, numero);
    QFETCH(QString, file);

    Form1 *f = Apri(1, gruppo, numero);
    QVERIFY(f);
    QCOMPARE(f->Image1->Percorso(), Percorso(file));
    // The question holds the name relative to the program folder, while the picture box holds the
    // full path.
    QCOMPARE(f->Domanda().NomeFile(), file);
    // With the picture in place, the draws are the menu's and the question's three.
    QCOMPARE(m_banco->caso.Estrazioni, 4);
    // Shown, and decoded at the box's own size: stretched, not kept 4:3.
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    // The pixmap is measured in device pixels: at a ratio of 2 it must be 534 x 534. Had the 40 x
    // 30 shape been kept, the height would be about 200 for a width of 267.
    QCOMPARE(f->Image1->Pixmap().size(), f->Image1->size() * f->Image1->devicePixelRatioF());
    QCOMPARE(f->Image1->size(), QSize(267, 267));
}

void TestForm1::Ridisegno_data()
{
    // The draws of set and number, in order, until one shows; the colour is
    // drawn once, before them.
    QTest::addColumn<Estratte>("estratte");
    QTest::addColumn<QString>("mostrata");

    using E = Estratte;
    // Each pair is set and number: {1, 9} asks for s9.jpg, which is not in the folder, and {0, 7}
    // then asks for n7.jpg, which is.
    QTest::newRow("missing, then shown") << E{{1, 9}, {0, 7}} << "sino/n7.jpg";
    QTest::newRow("not a JPEG, then shown") << E{{0, 2}, {1, 1}} << "sino/s1.jpg";
    QTest::newRow("a PNG called .jpg, then shown") << E{{0, 3}, {0, 35}} << "sino/n35.jpg";
    QTest::newRow("5000 px wide, then shown") << E{{0, 4}, {1, 7}} << "sino/s7.jpg";
    QTest::newRow("a header claiming 20000 x 20000, then shown") << E{{0, 5}, {1, 35}} << "sino/s35.jpg";
    // A picture already found unshowable is passed over the same way.
    QTest::newRow("the same missing one twice, then another, then shown")
        << E{{1, 9}, {1, 9}, {0, 2}, {0, 1}} << "sino/n1.jpg";
}

void TestForm1::Ridisegno()
{
    QFETCH(Estratte, estratte);
    QFETCH(QString, mostrata);

    m_banco->caso.AccodaEstrai(14, 1, 1);
    m_banco->caso.AccodaEstrai(18, 1, 6);
    for (const auto &[gruppo, numero] : estratte) {
        m_banco->caso.AccodaEstrai(2, 0, gruppo);
        m_banco->caso.AccodaEstrai(35, 1, numero);
    }
    QPointer<Form1> f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    QVERIFY(m_banco->caso.CopioneFinito());
    // Two draws for the menu's background and the colour, then two for each pair: the row with
    // four pairs makes 10. A colour drawn again on each retry would break this sum.
    QCOMPARE(m_banco->caso.Estrazioni, 2 + 2 * estratte.size());
    QCOMPARE(f->Image1->Percorso(), Percorso(mostrata));
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    QCOMPARE(f->Domanda().NomeFile(), mostrata);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(6));

    // The answer is that of the picture on show.
    const bool uguali = mostrata.startsWith(QStringLiteral("sino/s"));
    // The last pair decides, not the first: after {1, 9} and {0, 7} the picture is n7, so "no" is
    // right although the first set drawn was that of equal parts.
    QCOMPARE(f->Domanda().PartiUguali, uguali);
    m_banco->caso.AccodaEstrai(4, 1, 1);
    AccodaDomanda(2, 1, 7);
    QTest::mouseClick(uguali ? f->Command1 : f->Command2, Qt::LeftButton);
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(f->Image1->Percorso(), Percorso(QStringLiteral("sino/s7.jpg")));
}

void TestForm1::NessunaFiguraSiMostra_data()
{
    QTest::addColumn<bool>("cartella");
    // A source stuck on one value draws the same missing picture for ever.
    QTest::addColumn<bool>("bloccata");

    QTest::newRow("no folder sino") << false << false;
    QTest::newRow("only damaged pictures") << true << false;
    QTest::newRow("only damaged pictures, a source stuck on one draw") << true << true;
}

// No set or number is queued, since the outcome must be the same whichever pictures are asked for:
// no screen, one warning, and the menu still open. The search has to end even if the source never
// varies.
void TestForm1::NessunaFiguraSiMostra()
{
    QFETCH(bool, cartella);
    QFETCH(bool, bloccata);

    // A folder of its own: every picture missing but n2 (not a JPEG) and
    // s1 (empty).
    QTemporaryDir altra;
    QVERIFY(altra.isValid());
    if (cartella) {
        QVERIFY(QDir(altra.path()).mkpath(QStringLiteral("sino")));
        QVERIFY(QFile::copy(Percorso(QStringLiteral("sino/n2.jpg")), altra.filePath(QStringLiteral("sino/n2.jpg"))));
        QFile vuoto(altra.filePath(QStringLiteral("sino/s1.jpg")));
        // Opening for writing creates the file, and nothing is written. It is closed at the end of
        // this block, so a zero-byte s1.jpg is there when the exercise looks for it.
        QVERIFY(vuoto.open(QIODevice::WriteOnly));
    }
    // Replaces the bench made by init, which looks in the shared folder; draws must be queued on
    // this one, after the exchange.
    m_banco = std::make_unique<Banco>(altra.path());
    m_banco->caso.AccodaEstrai(14, 1, 1);
    m_banco->caso.AccodaEstrai(18, 1, 6);
    // 0.03 of 2 sets falls on the first, 0, which is n; 0.03 of 35 is 1.05, cut to 1, and counting
    // from 1 that is number 2.
    if (bloccata)
        m_banco->caso.Blocca(0.03); // every question asks for n2.jpg, not a JPEG

    QVERIFY(!m_banco->ApriEsercizio(1));
    QCOMPARE(m_banco->dialoghi.Avvisi,
             QStringList{QStringLiteral("Le figure della cartella sino mancano o sono danneggiate: l'esercizio non ha "
                                        "nessuna figura da mostrare.\nCercate in: %1")
                             .arg(QDir::toNativeSeparators(altra.filePath(QStringLiteral("sino"))))});
    // Already checked just above; left in place, it would make cleanup fail.
    m_banco->dialoghi.Avvisi.clear();
    // Objects waiting on deleteLater are destroyed now, without returning to the event loop, so
    // they cannot be counted among the open windows below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> aperti = Banco::SchermiVisibili();
    QCOMPARE(aperti.size(), 1);
    QVERIFY(qobject_cast<FormMenu *>(aperti.first()));
    // The navigator must agree with what is on the desktop: the menu it holds is the very window
    // still visible.
    QCOMPARE(m_banco->navigatore.SchermoAperto(), aperti.first());
    QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
    QCOMPARE(m_banco->punteggio.ContaEsatti(), 0);
}

void TestForm1::FigureSparitePerStrada()
{
    // A folder that loses its pictures while the child plays (a USB stick
    // pulled out, say): the right answer counts, then the menu comes back.
    QTemporaryDir altra;
    QVERIFY(QDir(altra.path()).mkpath(QStringLiteral("sino")));
    // s7.jpg is the sole picture in this folder, so once it is removed no draw can find another.
    QVERIFY(QFile::copy(Percorso(QStringLiteral("sino/s7.jpg")), altra.filePath(QStringLiteral("sino/s7.jpg"))));
    m_banco = std::make_unique<Banco>(altra.path());
    // The form is destroyed during the test; a QPointer turns null then, where a plain pointer
    // would dangle.
    QPointer<Form1> f = Apri(3, 1, 7);
    QVERIFY(f);
    QVERIFY(QFile::remove(altra.filePath(QStringLiteral("sino/s7.jpg"))));

    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // The answer is counted although the question after it cannot be shown.
    QCOMPARE(m_banco->punteggio.ContaEsatti(), 1);
    QCOMPARE(m_banco->dialoghi.Avvisi.size(), 1);
    QVERIFY(m_banco->dialoghi.Avvisi.first().startsWith(QStringLiteral("Le figure della cartella sino mancano")));
    m_banco->dialoghi.Avvisi.clear();
    // The form need not be gone as soon as the click returns, so this keeps the event loop running
    // until the pointer is null or the wait times out.
    QTRY_VERIFY(!f);
    QVERIFY(qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto()));
}

void TestForm1::NienteDiLeggibileDiceLInsieme_data()
{
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("numero");
    QTest::newRow("s7") << 1 << 7;
    QTest::newRow("n7") << 0 << 7;
    QTest::newRow("s35") << 1 << 35;
    QTest::newRow("n1") << 0 << 1;
}

// Opens s1 as the reference, then the row's picture with the same background and no answer given,
// so that the picture is the one thing that differs between the two readings.
void TestForm1::NienteDiLeggibileDiceLInsieme()
{
    QFETCH(int, gruppo);
    QFETCH(int, numero);

    // Everything a screen reader can read on the screen, in the order of the
    // tree: the same whichever picture shows.
    const auto leggibile = [](QWidget *w) {
        QStringList testi;
        QList<QAccessibleInterface *> daVedere{QAccessible::queryAccessibleInterface(w)};
        while (!daVedere.isEmpty()) {
            // Taking from the front and adding children at the back walks the tree level by level,
            // so equal trees give lists in the same order, which can be compared directly.
            QAccessibleInterface *i = daVedere.takeFirst();
            for (int c = 0; c < i->childCount(); ++c)
                if (QAccessibleInterface *figlio = i->child(c))
                    daVedere << figlio;
            for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
                testi << i->text(t);
            // Objects that expose editable or selectable text also give their full content, which
            // the four properties above may not include.
            if (QAccessibleTextInterface *testo = i->textInterface())
                testi << testo->text(0, testo->characterCount());
        }
        return testi;
    };

    Form1 *f = Apri(3, 1, 1);
    QVERIFY(f);
    const QStringList riferimento = leggibile(f);
    // The first form is not used after this; its texts live on as strings in riferimento.
    f = Apri(3, gruppo, numero);
    QVERIFY(f);
    // Makes sure the requested picture really is the one open; otherwise two equal readings would
    // prove nothing.
    QCOMPARE(f->Domanda().NomeFile(), DomandaForm1::NomeFile(gruppo == 1, numero));
    QCOMPARE(leggibile(f), riferimento);
    // Searching the reference is enough, as the other reading has just been found equal to it.
    for (const QString &t : riferimento)
        QVERIFY2(!t.contains(QStringLiteral("jpg")), qPrintable(t));
}

// Supplies main and runs the slots. The moc include after it is needed because the Q_OBJECT class
// is declared in a .cpp.
QTEST_MAIN(TestForm1)
#include "TestForm1.moc"
