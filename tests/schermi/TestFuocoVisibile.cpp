#include "Banco.h"
#include "Copioni.h"

#include "core/ColoriFuoco.h"
#include "core/Palette16.h"
#include "core/PaletteSfondi.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "frame/ColoraSfondo.h"
#include "frame/DialoghiQt.h"
#include "frame/FormEsercizio.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The frame that shows the keyboard's control, read back from what the X
// server shows: on every control that takes the focus, on every background
// a question may take, it is at least two pixels wide on each side, and
// stands out by 3:1 from what the control showed there without the focus
// and from the ground around the control.
class TestFuocoVisibile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void esercizi_data();
    void esercizi();
    void celle();
    void menu();
    void dialoghi_data();
    void dialoghi();

private:
    std::unique_ptr<Banco> m_banco;
};

namespace {
QImage Foto(QWidget *finestra)
{
    QCoreApplication::processEvents();
    finestra->repaint();
    QCoreApplication::processEvents();
    return finestra->screen()->grabWindow(finestra->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window once two pictures in a row are the same: the X server has
// shown all that was drawn.
QImage FotoFerma(QWidget *finestra)
{
    QImage prima = Foto(finestra), ora;
    // Still moving after the deadline: the last picture, and the checks tell.
    (void)QTest::qWaitFor(
        [&] {
            ora = Foto(finestra);
            const bool ferma = ora == prima;
            prima = ora;
            return ferma;
        },
        10000);
    return ora;
}

QRect InFinestra(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The longest run of pixels along "punti" that in "con" stand out by 3:1
// from what "riferimento" gives, and of which at least one changed from
// "senza" (a run of the control's own, there without the focus, is no
// frame); with "tuttiCambiati" every pixel of the run must have changed.
template <class F>
int Corsa(const QImage &senza, const QImage &con, const QList<QPoint> &punti, F riferimento, bool tuttiCambiati)
{
    int meglio = 0, corsa = 0;
    bool cambiata = false;
    for (const QPoint &p : punti) {
        const bool cambiato = con.pixel(p) != senza.pixel(p);
        const bool buono = (cambiato || !tuttiCambiati)
                           && ColoriFuoco::Contrasto(con.pixelColor(p), riferimento(p)) >= ColoriFuoco::ContrastoMinimo;
        if (!buono) {
            corsa = 0;
            cambiata = false;
            continue;
        }
        ++corsa;
        cambiata = cambiata || cambiato;
        if (cambiata)
            meglio = qMax(meglio, corsa);
    }
    return meglio;
}

// What is wrong with the focus frame of the control lying at "r" in the two
// pictures, on its four sides: across the middle of each, from the edge
// inwards, two pixels in a row must have changed to stand out from the
// control as it was there, and two in a row, among them some that changed,
// must stand out from each colour of the ground (a style's light edge may
// already have the frame's colour in one row).
QStringList Difetti(const QImage &senza, const QImage &con, const QRect &r, const QList<QColor> &terreni)
{
    QStringList difetti;
    const int fondo = qMin(12, qMin(r.width(), r.height()) / 2);
    const struct
    {
        const char *lato;
        QPoint inizio;
        QPoint passo;
    } lati[] = {
        {"top", QPoint(r.center().x(), r.top()), QPoint(0, 1)},
        {"bottom", QPoint(r.center().x(), r.bottom()), QPoint(0, -1)},
        {"left", QPoint(r.left(), r.center().y()), QPoint(1, 0)},
        {"right", QPoint(r.right(), r.center().y()), QPoint(-1, 0)},
    };
    for (const auto &l : lati) {
        QList<QPoint> punti;
        for (int k = 0; k < fondo; ++k)
            punti << l.inizio + k * l.passo;
        const auto fondoSenza = [&](const QPoint &p) { return senza.pixelColor(p); };
        const int controllo = Corsa(senza, con, punti, fondoSenza, true);
        if (controllo < 2)
            difetti << QStringLiteral("%1: %2 px against the control").arg(QLatin1String(l.lato)).arg(controllo);
        for (const QColor &t : terreni) {
            const auto tinta = [&](const QPoint &) { return t; };
            const int terreno = Corsa(senza, con, punti, tinta, false);
            if (terreno < 2)
                difetti << QStringLiteral("%1: %2 px against %3").arg(QLatin1String(l.lato)).arg(terreno).arg(t.name());
        }
    }
    return difetti;
}

// The frame of "w", given the focus in its window, on the ground "terreni".
QStringList Verifica(QWidget *w, const QList<QColor> &terreni)
{
    QWidget *finestra = w->window();
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    if (!QTest::qWaitFor([&] { return !QApplication::focusWidget(); }))
        return {QStringLiteral("the focus would not leave")};
    const QImage senza = FotoFerma(finestra);
    w->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return w->hasFocus(); }))
        return {QStringLiteral("no focus")};
    const QImage con = FotoFerma(finestra);
    QStringList d = Difetti(senza, con, InFinestra(w), terreni);
    for (QString &s : d)
        s.prepend(w->objectName() + QStringLiteral(" "));
    return d;
}
}

void TestFuocoVisibile::init() { m_banco = std::make_unique<Banco>(); }

void TestFuocoVisibile::cleanup()
{
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

void TestFuocoVisibile::esercizi_data()
{
    QTest::addColumn<int>("numero");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("Form%d", n) << n;
}

void TestFuocoVisibile::esercizi()
{
    QFETCH(int, numero);
    FormEsercizio *f = m_banco->ApriEsercizio(numero);
    QVERIFY(f);
    // Every box open, so that each can take the focus.
    for (QLineEdit *c : f->findChildren<QLineEdit *>())
        c->setEnabled(true);
    QList<QWidget *> controlli;
    for (QWidget *w : f->centralWidget()->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            controlli << w;
    QVERIFY(controlli.size() >= (numero == 5 ? 1 : 2));
    auto *barra = f->menuBar();
    QStringList difetti;
    for (int s = 1; s <= 18; ++s) {
        const QColor sfondo = PaletteSfondi(s);
        ColoraSfondo(f->centralWidget(), sfondo);
        for (QWidget *w : controlli) {
            // A cell lies on its figure's frame, which keeps its own colour.
            QList<QColor> terreni{sfondo};
            if (auto *cella = qobject_cast<CellaForm4 *>(w))
                terreni = {cella->parentWidget()->palette().color(QPalette::Window)};
            for (const QString &d : Verifica(w, terreni))
                difetti << QStringLiteral("background %1: ").arg(s) + d;
        }
        // The menu bar with the keyboard (F10): its first item framed.
        if (QWidget *w = QApplication::focusWidget())
            w->clearFocus();
        const QImage senza = FotoFerma(f);
        QTest::keyClick(f, Qt::Key_F10);
        if (!QTest::qWaitFor([&] { return barra->hasFocus(); })) {
            difetti << QStringLiteral("background %1: F10 did not reach the menu bar").arg(s);
            continue;
        }
        const QImage con = FotoFerma(f);
        const QRect voce = barra->actionGeometry(f->MenuAzzera).translated(barra->mapTo(f, QPoint(0, 0)));
        for (const QString &d : Difetti(senza, con, voce, {barra->palette().color(QPalette::Window), sfondo}))
            difetti << QStringLiteral("background %1: menu bar ").arg(s) + d;
        QTest::keyClick(barra, Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !barra->hasFocus(); }))
            difetti << QStringLiteral("background %1: Escape left the keyboard on the menu bar").arg(s);
    }
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
}

void TestFuocoVisibile::celle()
{
    // The nine cells of noni: one left white, six coloured with each of the
    // colours a click may draw.
    Copioni::Form4(m_banco->caso, 1, 9);
    auto *f = m_banco->Apri<Form4>(4);
    QVERIFY(f);
    const int indici[] = {40, 38, 39, 37, 41, 36, 42};
    for (int k = 1; k <= 6; ++k) {
        m_banco->caso.AccodaEstrai(6, 1, k);
        QTest::mouseClick(f->Label4[std::size_t(indici[k])], Qt::LeftButton);
        QCOMPARE(f->Label4[std::size_t(indici[k])]->Colore(), Palette16(k));
    }
    const QColor cornice = f->Cornice(9)->palette().color(QPalette::Window);
    QStringList difetti;
    for (int i : indici)
        difetti << Verifica(f->Label4[std::size_t(i)], {cornice});
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
}

void TestFuocoVisibile::menu()
{
    // The title's and the menu's buttons, on each colour those screens draw.
    QWidget *titolo = m_banco->navigatore.Avvia();
    QVERIFY(titolo && QTest::qWaitForWindowActive(titolo));
    QStringList difetti;
    const auto pulsanti = [](QWidget *schermo) {
        QList<QWidget *> trovati;
        for (QWidget *w : schermo->findChildren<QWidget *>())
            if (w->focusPolicy() & Qt::TabFocus)
                trovati << w;
        return trovati;
    };
    const auto prova = [&](QWidget *schermo, const QList<QWidget *> &controlli) {
        for (int n = 1; n <= 14; ++n) {
            ColoraSfondo(schermo, Palette16(n));
            for (QWidget *w : controlli)
                for (const QString &d : Verifica(w, {Palette16(n)}))
                    difetti << QStringLiteral("colour %1: ").arg(n) + d;
        }
    };
    QCOMPARE(pulsanti(titolo).size(), 1);
    prova(titolo, pulsanti(titolo));
    m_banco->navigatore.VaiAlMenu(titolo);
    QWidget *menu = m_banco->navigatore.SchermoAperto();
    QVERIFY(menu && QTest::qWaitForWindowActive(menu));
    QCOMPARE(pulsanti(menu).size(), 6);
    prova(menu, pulsanti(menu));
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
}

void TestFuocoVisibile::dialoghi_data()
{
    QTest::addColumn<int>("quale");
    QTest::newRow("question") << 0;
    QTest::newRow("information") << 1;
    QTest::newRow("warning") << 2;
}

void TestFuocoVisibile::dialoghi()
{
    // Every button of the program's message boxes, framed as the screens'
    // controls are, on the box's own ground.
    QFETCH(int, quale);
    QStringList difetti;
    int pulsanti = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            difetti << QStringLiteral("no box");
            return;
        }
        if (!QTest::qWaitForWindowActive(box))
            difetti << QStringLiteral("the box never became active");
        for (QAbstractButton *b : box->buttons()) {
            ++pulsanti;
            difetti << Verifica(b, {box->palette().color(QPalette::Window)});
        }
        box->done(QMessageBox::No);
    });
    const auto permesso = m_banco->PermettiBox();
    DialoghiQt dialoghi;
    if (quale == 0)
        dialoghi.ChiediSiNo(QStringLiteral("Vuoi tornare al menù?"));
    else if (quale == 1)
        dialoghi.Informa(QStringLiteral("Informazioni"));
    else
        dialoghi.Avvisa(QStringLiteral("Manca un file"));
    QCOMPARE(pulsanti, quale == 0 ? 2 : 1);
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFuocoVisibile)
#include "TestFuocoVisibile.moc"
