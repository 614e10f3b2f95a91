// The screens drawn by Qt's own scaling, as the fitted start draws them, in
// a real X window: the test platform paints a widget's picture in a way of
// its own, which hides the seams that rounding leaves on a real screen. The
// suite runs once per factor (QT_SCALE_FACTOR in its environment: a whole
// one and fractional ones), so each check holds at every factor.
#include "Banco.h"

#include "app/FormAvvio.h"
#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "frame/CasellaRisposta.h"
#include "frame/FormEsercizio.h"
#include "frame/ImmagineIncorporata.h"
#include "frame/Linea.h"
#include "frame/Pulsante.h"
#include "frame/RiquadroImmagine.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Colori = QSet<QRgb>;

qreal Fattore() { return qApp->devicePixelRatio(); }

// The opaque colours of a picture.
Colori ColoriDi(const QImage &immagine)
{
    Colori c;
    const QImage i = immagine.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qAlpha(i.pixel(x, y)) == 255)
                c.insert(i.pixel(x, y) | 0xff000000u);
    return c;
}

// A screen as the X server shows it, at the screen's pixels.
QImage Foto(QWidget *finestra)
{
    QCoreApplication::processEvents();
    finestra->repaint();
    QCoreApplication::processEvents();
    return finestra->screen()->grabWindow(finestra->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a widget lies in its window's picture: its rect in logical pixels.
QRect InFinestra(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The runs of equal colours along a line of pixels.
struct Tratto
{
    QRgb colore;
    int lunghezza;
};
QList<Tratto> Tratti(const QList<QRgb> &linea)
{
    QList<Tratto> t;
    for (QRgb c : linea) {
        if (!t.isEmpty() && t.last().colore == c)
            ++t.last().lunghezza;
        else
            t.append({c, 1});
    }
    return t;
}

// Across a cell, from outside its edge to outside the other edge: its border
// line, its colour, its border line; nothing between them, and no line
// thicker than one designed pixel allows.
QString ControllaAttraverso(const QList<QRgb> &linea, QRgb colore)
{
    QList<Tratto> t = Tratti(linea);
    const QRgb nero = qRgb(0, 0, 0);
    while (!t.isEmpty() && t.first().colore != nero)
        t.removeFirst();
    while (!t.isEmpty() && t.last().colore != nero)
        t.removeLast();
    const int spessoreMassimo = int(std::ceil(Fattore())) + 1;
    QStringList visti;
    for (const Tratto &x : t)
        visti << QStringLiteral("%1x%2").arg(x.colore, 6, 16, QLatin1Char('0')).arg(x.lunghezza);
    if (t.size() != 3 || t[0].colore != nero || t[1].colore != colore || t[2].colore != nero
        || t[0].lunghezza > spessoreMassimo || t[2].lunghezza > spessoreMassimo)
        return QStringLiteral("line, cell, line expected, seen ") + visti.join(QLatin1Char(' '));
    return QString();
}
}

class TestIngrandita : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void celleSenzaFessure_data();
    void celleSenzaFessure();
    void lineaDiFrazioneIntera();
    void facceNitide();
    void figuraNitida();
    void immagineAiPixelDelloSchermo();
    void toccoComeClic_data();
    void toccoComeClic();

private:
    void AccodaForm4(int d);
    QString Percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }

    QTemporaryDir m_cartella;
    std::unique_ptr<Banco> m_banco;
    QPointingDevice *m_tocco = nullptr;
};

void TestIngrandita::initTestCase()
{
    QVERIFY2(Fattore() > 1.0, "run with QT_SCALE_FACTOR above 1");
    // One picture for "scopri se l'unità è divisa in parti uguali", larger
    // than its box, with sharp stripes; and a list of the drawings.
    QVERIFY(m_cartella.isValid());
    QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("sino")));
    QImage img(900, 700, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 0; x < img.width(); x += 20)
        for (int y = 0; y < img.height(); ++y)
            img.setPixel(x, y, qRgb(0, 0, 200));
    QVERIFY(img.save(Percorso(QStringLiteral("sino/s1.jpg")), "JPG"));
    m_tocco = QTest::createTouchDevice();
}

void TestIngrandita::cleanupTestCase() { delete m_tocco; }

void TestIngrandita::init() { m_banco = std::make_unique<Banco>(m_cartella.path()); }

void TestIngrandita::cleanup()
{
    QCOMPARE(m_banco->Modali, QStringList());
    QCOMPARE(m_banco->dialoghi.Inattese, QStringList());
    m_banco.reset();
    Banco::ChiudiTutto();
}

void TestIngrandita::AccodaForm4(int d)
{
    m_banco->caso.AccodaEstrai(14, 1, 1); // the menu's background
    m_banco->caso.AccodaEstrai(18, 1, 1);
    m_banco->caso.AccodaEstrai(8, 2, d);
    m_banco->caso.AccodaEstrai(d, 1, 1);
}

void TestIngrandita::celleSenzaFessure_data()
{
    QTest::addColumn<int>("denominatore");
    // The halves' two large cells side by side; the thirds in a row; the
    // quarters in a square; the ninths in a three by three square.
    QTest::newRow("mezzi") << 2;
    QTest::newRow("terzi") << 3;
    QTest::newRow("quarti") << 4;
    QTest::newRow("settimi") << 7;
    QTest::newRow("noni") << 9;
}

void TestIngrandita::celleSenzaFessure()
{
    QFETCH(int, denominatore);
    AccodaForm4(denominatore);
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    QGroupBox *cornice = f->Cornice(denominatore);
    QVERIFY(cornice->isVisible());
    // Coloured and white cells in turn, so that a white seam in a coloured
    // cell or a coloured one in a white cell shows.
    const QRgb colorata = qRgb(128, 0, 0);
    QList<CellaForm4 *> celle;
    for (CellaForm4 *c : f->Label4)
        if (c->parentWidget() == cornice)
            celle << c;
    for (int i = 0; i < celle.size(); ++i)
        celle[i]->ImpostaColore(i % 2 ? QColor(colorata) : QColor(Qt::white));

    const QImage foto = Foto(f);
    const qreal k = Fattore();
    for (CellaForm4 *c : celle) {
        const QRect r = InFinestra(c);
        const QRgb colore = c->Colore().rgb();
        const int cx = qRound((r.left() + r.width() / 2.0) * k), cy = qRound((r.top() + r.height() / 2.0) * k);
        QList<QRgb> verticale, orizzontale;
        for (int y = qFloor(r.top() * k) - 2; y <= qCeil((r.bottom() + 1) * k) + 1; ++y)
            verticale << foto.pixel(cx, y);
        for (int x = qFloor(r.left() * k) - 2; x <= qCeil((r.right() + 1) * k) + 1; ++x)
            orizzontale << foto.pixel(x, cy);
        const QString giu = ControllaAttraverso(verticale, colore);
        QVERIFY2(giu.isEmpty(), qPrintable(c->objectName() + QStringLiteral(" top to bottom: ") + giu));
        const QString attraverso = ControllaAttraverso(orizzontale, colore);
        QVERIFY2(attraverso.isEmpty(), qPrintable(c->objectName() + QStringLiteral(" left to right: ") + attraverso));
    }
}

void TestIngrandita::lineaDiFrazioneIntera()
{
    // The fraction bar that every two-box screen shares.
    AccodaForm4(5);
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    Linea *linea = f->findChild<Linea *>();
    QVERIFY(linea);
    // The bar on its screen: every column of it is ink from its top edge to
    // its bottom edge, as thick everywhere, with the background above and below.
    const QImage foto = Foto(f);
    const qreal k = Fattore();
    const QRect r = InFinestra(linea);
    const QRgb inchiostro = linea->palette().color(QPalette::WindowText).rgb();
    int spessore = -1;
    for (int x = qCeil(r.left() * k); x < qFloor((r.right() + 1) * k); ++x) {
        int righe = 0;
        for (int y = qFloor(r.top() * k) - 2; y <= qCeil((r.bottom() + 1) * k) + 1; ++y)
            righe += foto.pixel(x, y) == inchiostro;
        if (spessore < 0)
            spessore = righe;
        QVERIFY2(
            righe == spessore,
            qPrintable(QStringLiteral("column %1: %2 rows of ink, %3 in the first").arg(x).arg(righe).arg(spessore)));
    }
    QVERIFY(qAbs(spessore - r.height() * k) <= 1.0);
}

void TestIngrandita::facceNitide()
{
    AccodaForm4(3);
    FormEsercizio *f = m_banco->ApriEsercizio(4);
    QVERIFY(f);
    const QRgb sfondo = f->findChild<QWidget *>(QStringLiteral("Area"))->palette().color(QPalette::Window).rgb();
    for (auto [volto, risorsa] : {std::pair{f->ComandoIconaNo, ":/immagini/faccia_triste.xpm"},
                                  std::pair{f->ComandoIconaSi, ":/immagini/faccia_ride.xpm"}}) {
        f->ComandoIconaNo->setVisible(volto == f->ComandoIconaNo);
        const qreal k = Fattore();
        const QRect r = InFinestra(volto);
        const QImage foto = Foto(f).copy(
            QRect(QPoint(qCeil(r.left() * k), qCeil(r.top() * k)),
                  QPoint(qFloor((r.right() + 1) * k) - 1, qFloor((r.bottom() + 1) * k) - 1)));
        // Enlarged pixel by pixel: only the face's own colours and the
        // background where it is transparent; a smooth enlargement mixes them.
        Colori ammessi = ColoriDi(ImmagineIncorporata(QString::fromLatin1(risorsa)).toImage());
        ammessi.insert(sfondo);
        const Colori visti = ColoriDi(foto);
        QVERIFY2(visti.size() > 3, qPrintable(volto->objectName()));
        QVERIFY2(
            (visti - ammessi).isEmpty(),
            qPrintable(
                QStringLiteral("%1: %2 colours of no face").arg(volto->objectName()).arg((visti - ammessi).size())));
    }
}

void TestIngrandita::figuraNitida()
{
    auto *avvio = qobject_cast<FormAvvio *>(m_banco->navigatore.Avvia());
    QVERIFY(avvio);
    QVERIFY(QTest::qWaitForWindowExposed(avvio));
    const qreal k = Fattore();
    const QRect r = InFinestra(avvio->BottoneAvvio);
    const QImage foto = Foto(avvio).copy(
        QRect(QPoint(qCeil(r.left() * k), qCeil(r.top() * k)),
              QPoint(qFloor((r.right() + 1) * k) - 1, qFloor((r.bottom() + 1) * k) - 1)));
    const Colori propri = ColoriDi(ImmagineIncorporata(QStringLiteral(":/immagini/figura.xpm")).toImage());
    // The figure, found by its coloured pixels (neither grey, black nor white).
    QRect figura;
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) {
            const QRgb c = foto.pixel(x, y);
            if (propri.contains(c) && !(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)))
                figura |= QRect(x, y, 1, 1);
        }
    QVERIFY(!figura.isEmpty());
    QVERIFY2(figura.height() >= 20 * Fattore(), "the figure is not enlarged with the button");
    // Within it, its own colours and those of the button's face on the same row.
    int estranei = 0;
    for (int y = figura.top(); y <= figura.bottom(); ++y) {
        Colori ammessi = propri;
        for (int x = qMax(0, figura.left() - 12); x < figura.left() - 1; ++x)
            ammessi.insert(foto.pixel(x, y));
        for (int x = figura.right() + 2; x < qMin(foto.width(), figura.right() + 12); ++x)
            ammessi.insert(foto.pixel(x, y));
        for (int x = figura.left(); x <= figura.right(); ++x)
            estranei += !ammessi.contains(foto.pixel(x, y));
    }
    QVERIFY2(estranei == 0, qPrintable(QStringLiteral("%1 blurred pixels in the figure").arg(estranei)));
}

void TestIngrandita::immagineAiPixelDelloSchermo()
{
    m_banco->caso.AccodaEstrai(14, 1, 1);
    m_banco->caso.AccodaEstrai(18, 1, 1);
    m_banco->caso.AccodaEstrai(2, 0, 1);
    m_banco->caso.AccodaEstrai(35, 1, 1);
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    QCOMPARE(f->Image1->StatoImmagine(), RiquadroImmagine::Stato::Mostrata);
    QCOMPARE(f->Image1->size(), QSize(267, 267)); // the designed size, in logical pixels
    const QPixmap &pm = f->Image1->Pixmap();
    // Decoded once at the box's size in the screen's pixels, and drawn as it is.
    QCOMPARE(pm.size(), QSize(qRound(267 * Fattore()), qRound(267 * Fattore())));
    QVERIFY(qAbs(pm.devicePixelRatio() - Fattore()) < 1e-3);
    // On the screen, pixel for pixel: no second resampling of the stripes
    // (which would double or drop a column). The edges aside, where the
    // rounding of the box's place decides.
    const QImage foto = Foto(f);
    const QRect r = InFinestra(f->Image1);
    const QImage decodificata = pm.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect dentro(2, 2, decodificata.width() - 4, decodificata.height() - 4);
    const QImage attesa = decodificata.copy(dentro);
    bool uguale = false;
    for (int dy = -1; dy <= 1 && !uguale; ++dy)
        for (int dx = -1; dx <= 1 && !uguale; ++dx) {
            const QPoint dove(qRound(r.left() * Fattore()) + dx, qRound(r.top() * Fattore()) + dy);
            uguale = foto.copy(dentro.translated(dove)) == attesa;
        }
    QVERIFY2(uguale, "the picture on the screen is not the decoded one, pixel for pixel");
}

void TestIngrandita::toccoComeClic_data()
{
    QTest::addColumn<QString>("bersaglio");
    QTest::newRow("«sì» button") << QStringLiteral("pulsante");
    QTest::newRow("cell to colour") << QStringLiteral("cella");
    QTest::newRow("answer box") << QStringLiteral("casella");
    QTest::newRow("menu bar item") << QStringLiteral("barra");
}

void TestIngrandita::toccoComeClic()
{
    // A finger on a whiteboard: press and lift at one point, no mouse at all.
    QFETCH(QString, bersaglio);
    const auto tocca = [this](QWidget *w, QPoint dove) {
        QTest::touchEvent(w, m_tocco).press(0, dove, w);
        QTest::touchEvent(w, m_tocco).release(0, dove, w);
        QCoreApplication::processEvents();
    };
    if (bersaglio == QLatin1String("pulsante")) {
        m_banco->caso.AccodaEstrai(14, 1, 1);
        m_banco->caso.AccodaEstrai(18, 1, 1);
        m_banco->caso.AccodaEstrai(2, 0, 1); // equal parts: «sì» is right
        m_banco->caso.AccodaEstrai(35, 1, 1);
        auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
        QVERIFY(f);
        m_banco->caso.AccodaEstrai(4, 1, 1);
        m_banco->caso.AccodaEstrai(18, 1, 2);
        m_banco->caso.AccodaEstrai(2, 0, 0);
        m_banco->caso.AccodaEstrai(35, 1, 2);
        tocca(f->Command1, f->Command1->rect().center());
        QCOMPARE(m_banco->punteggio.ContaEsatti(), 1);
        QVERIFY(Banco::FacciaRide(f));
        return;
    }
    AccodaForm4(3);
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    if (bersaglio == QLatin1String("cella")) {
        CellaForm4 *cella = nullptr;
        for (CellaForm4 *c : f->Label4)
            if (c->isVisible())
                cella = c;
        QVERIFY(cella);
        m_banco->caso.AccodaEstrai(6, 1, 4); // the cell's colour
        tocca(cella, cella->rect().center());
        QVERIFY(cella->Colore() != QColor(Qt::white));
    } else if (bersaglio == QLatin1String("casella")) {
        // The colouring confirmed (one cell of three), the numerator box opens.
        for (CellaForm4 *c : f->Label4)
            if (c->isVisible()) {
                m_banco->caso.AccodaEstrai(6, 1, 4); // the cell's colour
                QTest::mouseClick(c, Qt::LeftButton);
                break;
            }
        f->Command1->click();
        QVERIFY(f->Text1->isEnabled());
        f->Command1->setFocus();
        QVERIFY(!f->Text1->hasFocus());
        tocca(f->Text1, f->Text1->rect().center());
        QVERIFY(f->Text1->hasFocus());
    } else {
        QMenuBar *barra = f->menuBar();
        m_banco->punteggio.AggiungiErrato();
        f->EtichettaErrati->setText(QStringLiteral(" 1"));
        tocca(barra, barra->actionGeometry(f->MenuAzzera).center());
        QCOMPARE(m_banco->punteggio.ContaErrati(), 0);
        QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    }
}

QTEST_MAIN(TestIngrandita)
#include "TestIngrandita.moc"
