#include "Banco.h"
#include "Copioni.h"

#include "app/FormMenu.h"
#include "core/Palette16.h"
#include "core/PaletteSfondi.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/FigureForm4.h"
#include "exercises/form4/Form4.h"
#include "frame/CasellaRisposta.h"
#include "frame/Linea.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleHints>
#include <QTest>

namespace {
// What a child does with a box: click into it, select what it holds, type,
// release Enter. On a disabled box none of it arrives.
void Scrivi(QLineEdit *casella, const QString &testo)
{
    QTest::mouseClick(casella, Qt::LeftButton);
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(casella, testo);
    Banco::Invio(casella);
}

QList<QGroupBox *> CorniciVisibili(Form4 *f)
{
    QList<QGroupBox *> visibili;
    for (int d = 2; d <= 9; ++d)
        if (f->Cornice(d)->isVisible())
            visibili << f->Cornice(d);
    return visibili;
}

// The next widget on show the Tab key can reach after w.
QWidget *ProssimoTab(QWidget *w)
{
    for (QWidget *p = w->nextInFocusChain(); p != w; p = p->nextInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible())
            return p;
    return w;
}

int CelleColorate(Form4 *f)
{
    int n = 0;
    for (CellaForm4 *c : f->Label4)
        if (c->Colore() != QColor(Qt::white))
            ++n;
    return n;
}
}

class TestForm4 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entrata();
    void disegno();
    void celle_data();
    void celle();
    void statiDellaDomanda_data();
    void statiDellaDomanda();
    void clicDueVolte();
    void trascinataFuori_data();
    void trascinataFuori();
    void conferma_data();
    void conferma();
    void invioSulPulsante();
    void frecce_data();
    void frecce();
    void spazio();
    void soloTastiera_data();
    void soloTastiera();
    void nuovaDomanda_data();
    void nuovaDomanda();
    void rientro();

private:
    Form4 *Apri(int n = 2, int d = 3, int sfondo = 1)
    {
        Copioni::Form4(m_banco->caso, n, d, sfondo);
        return m_banco->Apri<Form4>(4);
    }
    void VerificaDomandaNuova(Form4 *f, int d);
    std::unique_ptr<Banco> m_banco;
};

void TestForm4::init() { m_banco = std::make_unique<Banco>(QStringLiteral("/prog")); }

void TestForm4::cleanup()
{
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

// A question just drawn: every cell white, only its own figure on show,
// both boxes empty and closed, the button holding the focus.
void TestForm4::VerificaDomandaNuova(Form4 *f, int d)
{
    QCOMPARE(f->Domanda().Denominatore, std::int16_t(d));
    QCOMPARE(CorniciVisibili(f), QList<QGroupBox *>{f->Cornice(d)});
    for (CellaForm4 *c : f->Label4)
        QCOMPARE(c->Colore(), QColor(Qt::white));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(0));
    QVERIFY(!f->Text1->isEnabled());
    QVERIFY(!f->Text2->isEnabled());
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(f->Text2->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f->Command1);
}

void TestForm4::entrata()
{
    m_banco->punteggio.AggiungiEsatto(); // left over from an earlier screen
    Form4 *f = Apri(3, 5, 11);
    QVERIFY(f);
    QCOMPARE(f->ModoEntrata(), FormEsercizio::Entrata::AllAttivazione);
    QCOMPARE(f->Label3->text(), QStringLiteral("tre   quinti"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QCOMPARE(m_banco->punteggio.ContaEsatti(), std::int16_t(0));
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(11));
    VerificaDomandaNuova(f, 5);
    QCOMPARE(f->Cornice(5)->objectName(), QStringLiteral("quinti"));
    QCOMPARE(m_banco->caso.Estrazioni, 4);
    QVERIFY(m_banco->caso.CopioneFinito());
}

void TestForm4::disegno()
{
    Form4 *f = Apri();
    QVERIFY(f);
    const struct
    {
        QWidget *w;
        QRect dove;
    } posti[] = {
        {f->Label3, QRect(16, 32, 401, 57)},     {f->Text1, QRect(328, 96, 65, 49)},
        {f->Text2, QRect(328, 176, 65, 49)},     {f->Line1, QRect(296, 158, 121, 5)},
        {f->Command1, QRect(296, 256, 113, 49)},
    };
    for (const auto &p : posti)
        QCOMPARE(p.w->geometry(), p.dove);

    QCOMPARE(f->Label3->font().pointSizeF(), 24.0);
    QVERIFY(f->Label3->font().bold());
    QCOMPARE(f->Label3->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(f->Label3->autoFillBackground());
    QCOMPARE(f->Label3->frameShape(), QFrame::Box);
    QCOMPARE(f->Label3->alignment(), Qt::AlignCenter);
    QCOMPARE(f->Label3->textFormat(), Qt::PlainText);
    for (CasellaRisposta *c : {f->Text1, f->Text2}) {
        QCOMPARE(c->font().pointSizeF(), 24.0);
        QVERIFY(c->font().bold());
        QCOMPARE(c->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }

    // The button's caption breaks into lines that stay inside it.
    QCOMPARE(f->Command1->text(), QStringLiteral("Conferma la parte colorata"));
    QCOMPARE(f->Command1->font().pointSizeF(), 8.25);
    QVERIFY(f->Command1->font().bold());
    QVERIFY(f->Command1->icon().isNull());
    const QFontMetrics fm(f->Command1->font());
    const QRect righe = fm.boundingRect(QRect(0, 0, f->Command1->width() - 8, 1000), Qt::TextWordWrap | Qt::AlignCenter,
                                        f->Command1->text());
    QVERIFY(righe.height() <= f->Command1->height());

    // The frames: one place, no caption, and the toolkit's own colour
    // whatever background the window has taken.
    const QColor predefinito = QApplication::palette().color(QPalette::Window);
    QVERIFY(f->centralWidget()->palette().color(QPalette::Window) != predefinito);
    for (int d = 2; d <= 9; ++d) {
        QGroupBox *c = f->Cornice(d);
        QCOMPARE(c->parentWidget(), f->centralWidget());
        QCOMPARE(c->geometry(), QRect(24, 96, 257, 217));
        QCOMPARE(c->title(), QString());
        QCOMPARE(c->palette().color(QPalette::Window), predefinito);
        QVERIFY(c->autoFillBackground());
    }

    // Only the figure (one cell of it), the boxes and the button take the
    // focus, in this order; no click gives it to a cell. The question is
    // 2/3, whose first cell is 0.
    QCOMPARE(ProssimoTab(f->Command1), f->Label4[0]);
    QCOMPARE(ProssimoTab(f->Label4[0]), f->Text1);
    QCOMPARE(ProssimoTab(f->Text1), f->Text2);
    QCOMPARE(ProssimoTab(f->Text2), f->Command1);
    for (QWidget *w : f->centralWidget()->findChildren<QWidget *>())
        if (w != f->Text1 && w != f->Text2 && w != f->Command1)
            QVERIFY2((w->focusPolicy() & Qt::ClickFocus) == 0, qPrintable(w->objectName()));
    for (int d = 2; d <= 9; ++d) {
        int fermate = 0;
        for (CellaForm4 *c : f->Cornice(d)->findChildren<CellaForm4 *>())
            fermate += (c->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        QCOMPARE(fermate, 1);
    }
}

void TestForm4::celle_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("cornice");
    QTest::addColumn<int>("sinistra");
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("lato");
    // Pixels inside the frame: small cells 57 wide at a 56 pitch, the
    // halves' cells 89 wide at an 88 pitch, so neighbours share a border line.
    const struct
    {
        int i;
        const char *c;
        int x, y, l;
    } tavola[] = {
        {0, "terzi", 32, 72, 57},    {1, "terzi", 88, 72, 57},     {2, "terzi", 144, 72, 57},
        {3, "mezzi", 136, 64, 89},   {4, "mezzi", 48, 64, 89},     {5, "quarti", 56, 48, 57},
        {6, "quarti", 112, 48, 57},  {7, "quarti", 56, 104, 57},   {8, "quarti", 112, 104, 57},
        {12, "quinti", 40, 48, 57},  {10, "quinti", 96, 48, 57},   {11, "quinti", 152, 48, 57},
        {9, "quinti", 72, 104, 57},  {13, "quinti", 128, 104, 57}, {15, "sesti", 40, 48, 57},
        {17, "sesti", 96, 48, 57},   {16, "sesti", 152, 48, 57},   {18, "sesti", 40, 104, 57},
        {14, "sesti", 96, 104, 57},  {19, "sesti", 152, 104, 57},  {24, "settimi", 40, 24, 57},
        {22, "settimi", 96, 24, 57}, {23, "settimi", 152, 24, 57}, {21, "settimi", 40, 80, 57},
        {25, "settimi", 96, 80, 57}, {20, "settimi", 152, 80, 57}, {26, "settimi", 96, 136, 57},
        {29, "ottavi", 40, 24, 57},  {31, "ottavi", 96, 24, 57},   {30, "ottavi", 152, 24, 57},
        {32, "ottavi", 40, 80, 57},  {28, "ottavi", 96, 80, 57},   {33, "ottavi", 152, 80, 57},
        {27, "ottavi", 72, 136, 57}, {34, "ottavi", 128, 136, 57}, {40, "noni", 40, 24, 57},
        {38, "noni", 96, 24, 57},    {39, "noni", 152, 24, 57},    {37, "noni", 40, 80, 57},
        {41, "noni", 96, 80, 57},    {36, "noni", 152, 80, 57},    {42, "noni", 40, 136, 57},
        {35, "noni", 96, 136, 57},   {43, "noni", 152, 136, 57},
    };
    static_assert(sizeof(tavola) / sizeof(tavola[0]) == 44, "one row per cell");
    for (const auto &r : tavola)
        QTest::addRow("Label4(%d)", r.i) << r.i << QString::fromLatin1(r.c) << r.x << r.y << r.l;
}

void TestForm4::celle()
{
    QFETCH(int, indice);
    QFETCH(QString, cornice);
    QFETCH(int, sinistra);
    QFETCH(int, alto);
    QFETCH(int, lato);
    Form4 *f = Apri();
    QVERIFY(f);
    CellaForm4 *c = f->Label4[std::size_t(indice)];
    QCOMPARE(c->Indice(), indice);
    QVERIFY(c->parentWidget());
    QCOMPARE(c->parentWidget()->objectName(), cornice);
    QCOMPARE(c->geometry(), QRect(sinistra, alto, lato, lato));
    // Inside its frame, which lies at 24, 96 in the window.
    QCOMPARE(c->mapTo(f->centralWidget(), QPoint(0, 0)), QPoint(24 + sinistra, 96 + alto));
    QVERIFY(c->parentWidget()->rect().contains(c->geometry()));
    QCOMPARE(c->frameShape(), QFrame::Box);
    QCOMPARE(c->frameShadow(), QFrame::Plain);
    QCOMPARE(c->lineWidth(), 1);
    QCOMPARE(c->text(), QString());
    QVERIFY(c->autoFillBackground());
    QCOMPARE(c->Colore(), QColor(Qt::white));
}

void TestForm4::statiDellaDomanda_data()
{
    // Each step: event, then the state, the focus and the two counts after it.
    // Events: cI clicks cell I, K clicks the button, Nx types x in Text1 and
    // releases Enter, Dx likewise in Text2. States: C colouring, N numerator,
    // D denominator, B both boxes. Focus: 1 Text1, 2 Text2, K the button.
    // The question is 2/3: cells 0, 1 and 2.
    QTest::addColumn<QString>("passi");
    QTest::newRow("confirm with no cells") << "K C K 0 1";
    QTest::newRow("too few") << "c0 C K 0 0 | K C K 0 1";
    QTest::newRow("too many") << "c0 C K 0 0 | c1 C K 0 0 | c2 C K 0 0 | K C K 0 1";
    QTest::newRow("boxes closed before the confirmation")
        << "N2 C K 0 0 | D3 C K 0 0 | c1 C K 0 0 | c2 C K 0 0 | N2 C K 0 0 | K N 1 0 0";
    QTest::newRow("the whole question with wrong answers on the way")
        << "c0 C K 0 0 | c2 C K 0 0 | K N 1 0 0 | N3 N 1 0 1 | N2 D 2 0 1 | D2 D 2 0 2 | D3 C K 1 2";
    QTest::newRow("confirmed again while the numerator is asked")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | K N 1 0 0 | N2 D 2 0 0";
    QTest::newRow("wrong count after the numerator box opened")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | c2 N 1 0 0 | K N K 0 1 | N2 D 2 0 1 | D3 C K 1 1";
    QTest::newRow("cells changed after the confirmation")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | c0 N 1 0 0 | N2 D 2 0 0 | c2 D 2 0 0 | c1 D 2 0 0 | D3 C K 1 0";
    QTest::newRow("numerator box closed while the denominator is asked")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | N2 D 2 0 0 | N2 D 2 0 0 | D3 C K 1 0";
    QTest::newRow("second confirmation while the denominator is asked")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | N2 D 2 0 0 | K B 1 0 0 | N2 D 2 0 0 | K B 1 0 0 | D3 C K 1 0";
    QTest::newRow("both boxes: wrong answers in either, then the denominator")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | N2 D 2 0 0 | K B 1 0 0 | N1 B 1 0 1 | D1 B 2 0 2"
           " | c2 B 2 0 2 | K B K 0 3 | c2 B K 0 3 | K B 1 0 3 | D3 C K 1 3";
    QTest::newRow("wrong count in the denominator state")
        << "c0 C K 0 0 | c1 C K 0 0 | K N 1 0 0 | N2 D 2 0 0 | c0 D 2 0 0 | K D K 0 1 | D3 C K 1 1";
}

void TestForm4::statiDellaDomanda()
{
    QFETCH(QString, passi);
    Form4 *f = Apri(2, 3);
    QVERIFY(f);
    const QMap<QChar, RispostaFrazione::Stato> stati = {
        {'C', RispostaFrazione::Stato::Chiusa},
        {'N', RispostaFrazione::Stato::AttesaNumeratore},
        {'D', RispostaFrazione::Stato::AttesaDenominatore},
        {'B', RispostaFrazione::Stato::EntrambeCaselle},
    };
    const QMap<QChar, QWidget *> fuochi = {{'1', f->Text1}, {'2', f->Text2}, {'K', f->Command1}};
    // What each box should show: what was last typed into it while it was open.
    QString testo1, testo2;
    int passo = 0;
    for (const QString &p : passi.split(QLatin1Char('|'))) {
        ++passo;
        const QStringList t = p.trimmed().split(QLatin1Char(' '));
        QCOMPARE(t.size(), 5);
        const QString evento = t[0];
        const int esattiPrima = m_banco->punteggio.ContaEsatti();
        switch (evento[0].toLatin1()) {
        case 'c':
            QTest::mouseClick(f->Label4[std::size_t(evento.mid(1).toInt())], Qt::LeftButton);
            break;
        case 'K':
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            break;
        case 'N':
            if (f->Text1->isEnabled())
                testo1 = evento.mid(1);
            Scrivi(f->Text1, evento.mid(1));
            break;
        case 'D':
            if (f->Text2->isEnabled())
                testo2 = evento.mid(1);
            Scrivi(f->Text2, evento.mid(1));
            break;
        default:
            QFAIL("unknown event");
        }
        if (m_banco->punteggio.ContaEsatti() != esattiPrima)
            testo1 = testo2 = QString();
        const QByteArray dove = QStringLiteral("step %1 (%2)").arg(passo).arg(p.trimmed()).toUtf8();
        const RispostaFrazione::Stato stato = stati.value(t[1][0]);
        QVERIFY2(f->Domanda().Risposta().StatoRisposta() == stato, dove);
        const bool aperto1 = stato == RispostaFrazione::Stato::AttesaNumeratore
                             || stato == RispostaFrazione::Stato::EntrambeCaselle;
        const bool aperto2 = stato == RispostaFrazione::Stato::AttesaDenominatore
                             || stato == RispostaFrazione::Stato::EntrambeCaselle;
        QVERIFY2(f->Text1->isEnabled() == aperto1, dove);
        QVERIFY2(f->Text2->isEnabled() == aperto2, dove);
        QVERIFY2(f->Text1->text() == testo1, dove);
        QVERIFY2(f->Text2->text() == testo2, dove);
        QVERIFY2(QApplication::focusWidget() == fuochi.value(t[2][0]), dove);
        QVERIFY2(m_banco->punteggio.ContaEsatti() == t[3].toInt(), dove);
        QVERIFY2(m_banco->punteggio.ContaErrati() == t[4].toInt(), dove);
        QVERIFY2(f->EtichettaErrati->text()
                     == (t[4] == QLatin1String("0") ? QStringLiteral("0") : QLatin1Char(' ') + t[4]),
                 dove);
        // The count always matches the cells on show.
        QVERIFY2(CelleColorate(f) == f->Domanda().Colorati(), dove);
        QCOMPARE(CorniciVisibili(f).size(), 1);
    }
}

void TestForm4::clicDueVolte()
{
    Form4 *f = Apri(1, 4);
    QVERIFY(f);
    QCOMPARE(f->Label3->text(), QStringLiteral("un  quarto"));
    CellaForm4 *cella = f->Label4[7];
    m_banco->caso.AccodaEstrai(6, 1, 4);
    m_banco->caso.AccodaEstrai(6, 1, 2);
    QTest::mouseClick(cella, Qt::LeftButton);
    QCOMPARE(cella->Colore(), Palette16(4));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(1));
    QTest::mouseClick(cella, Qt::LeftButton);
    QCOMPARE(cella->Colore(), QColor(Qt::white));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(0));
    // Colouring again takes a colour drawn anew.
    QTest::mouseClick(cella, Qt::LeftButton);
    QCOMPARE(cella->Colore(), Palette16(2));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(1));
    QVERIFY(m_banco->caso.CopioneFinito());
    // Clicks play nothing and count nothing; the boxes stay closed.
    QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QVERIFY(!f->Text1->isEnabled());
}

void TestForm4::trascinataFuori_data()
{
    // Where the finger leaves the board, from the middle of cell 7.
    QTest::addColumn<int>("cella");   // the cell it is let go on; -1 none
    QTest::addColumn<QPoint>("dove"); // or this point of the cell's, outside it
    QTest::addColumn<bool>("clic");
    QTest::newRow("on the neighbouring cell") << 8 << QPoint() << false;
    QTest::newRow("on the cell above") << 5 << QPoint() << false;
    QTest::newRow("just past the right edge") << -1 << QPoint(58, 28) << false;
    QTest::newRow("off the figure") << -1 << QPoint(-30, 28) << false;
    QTest::newRow("back on the cell") << 7 << QPoint() << true;
}

// A press on a cell that slides off it before it is let go (a finger on a
// whiteboard) colours nothing. Qt gives the release to the cell the press
// went to, wherever it is let go: the press and the release go through the
// window, as the platform delivers them.
void TestForm4::trascinataFuori()
{
    QFETCH(int, cella);
    QFETCH(QPoint, dove);
    QFETCH(bool, clic);
    Form4 *f = Apri(1, 4);
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    CellaForm4 *premuta = f->Label4[7];
    QCOMPARE(premuta->size(), QSize(57, 57));
    const QPoint rilascio = cella >= 0 ? f->Label4[cella]->rect().center() : dove;
    QWidget *su = cella >= 0 ? f->Label4[cella] : premuta;
    if (clic)
        m_banco->caso.AccodaEstrai(6, 1, 3);
    // Well past the double-click time of whatever came before.
    QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, premuta->mapTo(f, premuta->rect().center()), 1000);
    QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, {}, su->mapTo(f, rilascio));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(clic ? 1 : 0));
    QCOMPARE(CelleColorate(f), clic ? 1 : 0);
    QCOMPARE(premuta->Colorata(), clic);
    QVERIFY(m_banco->caso.CopioneFinito());
}

void TestForm4::conferma_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QList<int>>("clic");
    QTest::addColumn<bool>("accettata");
    QTest::newRow("none") << 3 << 5 << QList<int>{} << false;
    QTest::newRow("too few") << 3 << 5 << QList<int>{9, 13} << false;
    QTest::newRow("too many") << 3 << 5 << QList<int>{9, 10, 11, 12} << false;
    QTest::newRow("enough, not side by side") << 3 << 5 << QList<int>{12, 11, 9} << true;
    QTest::newRow("one cleared again") << 3 << 5 << QList<int>{9, 10, 11, 10} << false;
    QTest::newRow("cleared and coloured again") << 3 << 5 << QList<int>{9, 10, 11, 10, 13} << true;
    QTest::newRow("un mezzo, either half") << 1 << 2 << QList<int>{3} << true;
    QTest::newRow("due mezzi, only one") << 2 << 2 << QList<int>{4} << false;
    QTest::newRow("nove noni, all") << 9 << 9 << QList<int>{35, 36, 37, 38, 39, 40, 41, 42, 43} << true;
    QTest::newRow("nove noni, one short") << 9 << 9 << QList<int>{35, 36, 37, 38, 39, 40, 41, 42} << false;
    QTest::newRow("un settimo, the cell below") << 1 << 7 << QList<int>{26} << true;
}

void TestForm4::conferma()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QList<int>, clic);
    QFETCH(bool, accettata);
    Form4 *f = Apri(n, d);
    QVERIFY(f);
    for (int i : clic)
        QTest::mouseClick(f->Label4[std::size_t(i)], Qt::LeftButton);
    QList<QColor> prima;
    for (CellaForm4 *c : f->Label4)
        prima << c->Colore();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(f->Text1->isEnabled(), accettata);
    QVERIFY(!f->Text2->isEnabled());
    QCOMPARE(f->EtichettaErrati->text(), accettata ? QStringLiteral("0") : QStringLiteral(" 1"));
    QCOMPARE(m_banco->riproduttore.Suonati, accettata ? QStringList() : QStringList{"/prog/suoni/no.wav"});
    QCOMPARE(QApplication::focusWidget(), accettata ? static_cast<QWidget *>(f->Text1) : f->Command1);
    // Either way the cells keep their colours.
    for (int i = 0; i < 44; ++i)
        QCOMPARE(f->Label4[std::size_t(i)]->Colore(), prima[i]);
}

void TestForm4::invioSulPulsante()
{
    Form4 *f = Apri(1, 2);
    QVERIFY(f);
    QTest::mouseClick(f->Label4[4], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    // Enter pressed on the button confirms; its release, now in the
    // numerator box, must not answer there too.
    QTest::keyPress(static_cast<QWidget *>(nullptr), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f->Text1);
    QTest::keyRelease(static_cast<QWidget *>(nullptr), Qt::Key_Return);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QVERIFY(f->Text1->isEnabled());
    QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
}

void TestForm4::frecce_data()
{
    // Keys pressed one after the other from the figure's first cell, and the
    // cell that has the focus after each. quinti in reading order: 12, 10,
    // 11 on top, 9 and 13 below; settimi: 24 22 23, 21 25 20, then 26.
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("passi");
    QTest::newRow("quinti, right along the rows") << 5 << "R10 R11 R9 R13 R13";
    QTest::newRow("quinti, down and up as right and left") << 5 << "D10 D11 U10 L12 L12 U12";
    QTest::newRow("quinti, end and home") << 5 << "E13 H12 E13 L9";
    QTest::newRow("settimi, to the cell below") << 7 << "E26 L20 L25 H24 R22";
    QTest::newRow("mezzi") << 2 << "R3 R3 L4";
}

void TestForm4::frecce()
{
    QFETCH(int, d);
    QFETCH(QString, passi);
    Form4 *f = Apri(1, d);
    QVERIFY(f);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    const std::vector<int> celle = FigureForm4::Celle(d);
    auto *primaCella = qobject_cast<CellaForm4 *>(QApplication::focusWidget());
    QVERIFY(primaCella);
    QCOMPARE(primaCella->Posto(), 1);
    QCOMPARE(primaCella->Totale(), d);
    const QMap<QChar, Qt::Key> tasti = {{'R', Qt::Key_Right}, {'L', Qt::Key_Left}, {'U', Qt::Key_Up},
                                        {'D', Qt::Key_Down},  {'H', Qt::Key_Home}, {'E', Qt::Key_End}};
    for (const QString &p : passi.split(QLatin1Char(' '))) {
        QTest::keyClick(static_cast<QWidget *>(nullptr), tasti.value(p[0]));
        CellaForm4 *atteso = f->Label4[std::size_t(p.mid(1).toInt())];
        QVERIFY2(QApplication::focusWidget() == atteso, qPrintable(p));
        // The figure stays one stop of Tab: the cell with the focus.
        for (int i : celle)
            QCOMPARE(bool(f->Label4[std::size_t(i)]->focusPolicy() & Qt::TabFocus),
                     f->Label4[std::size_t(i)] == atteso);
    }
    // Moving colours nothing, counts nothing, draws nothing.
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(0));
    QCOMPARE(CelleColorate(f), 0);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QVERIFY(m_banco->caso.CopioneFinito());
    // Tab leaves the figure for the button (both boxes closed), and comes
    // back to the cell it left.
    CellaForm4 *lasciata = qobject_cast<CellaForm4 *>(QApplication::focusWidget());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lasciata);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f->Command1);
}

void TestForm4::spazio()
{
    Form4 *f = Apri(1, 4);
    QVERIFY(f);
    f->Label4[5]->setFocus();
    CellaForm4 *cella = f->Label4[5];
    QCOMPARE(QApplication::focusWidget(), cella);
    // As a click: a colour drawn anew at each colouring, the count following.
    m_banco->caso.AccodaEstrai(6, 1, 3);
    QTest::keyPress(cella, Qt::Key_Space);
    QCOMPARE(cella->Colore(), QColor(Qt::white)); // the release colours, not the press
    QTest::keyRelease(cella, Qt::Key_Space);
    QCOMPARE(cella->Colore(), Palette16(3));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(1));
    QTest::keyClick(cella, Qt::Key_Space);
    QCOMPARE(cella->Colore(), QColor(Qt::white));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(0));
    // Held down: its repeats do nothing, the release colours once.
    m_banco->caso.AccodaEstrai(6, 1, 6);
    QTest::keyPress(cella, Qt::Key_Space);
    for (int r = 0; r < 5; ++r) {
        QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(cella, &ripetuto);
    }
    QTest::keyRelease(cella, Qt::Key_Space);
    QCOMPARE(cella->Colore(), Palette16(6));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(1));
    QVERIFY(m_banco->caso.CopioneFinito());
    // A release whose press was on another cell (the arrow moved on in
    // between) colours neither.
    QTest::keyPress(cella, Qt::Key_Space);
    QTest::keyClick(cella, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), f->Label4[6]);
    QTest::keyRelease(f->Label4[6], Qt::Key_Space);
    QCOMPARE(f->Label4[6]->Colore(), QColor(Qt::white));
    QCOMPARE(cella->Colore(), Palette16(6));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(1));
    // Nothing sounds, nothing counts, the boxes stay closed.
    QVERIFY(m_banco->riproduttore.Suonati.isEmpty());
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral("0"));
    QVERIFY(!f->Text1->isEnabled());
    // A new question brings Tab back to the first cell of the figure.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    // Space through the window, as the keyboard sends it, once the screen
    // has been up for longer than a double click: sooner it would be taken
    // for a press made before the screen could be seen.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Space);
    QVERIFY(f->Text1->isEnabled());
    Banco::Scrivi(f->Text1, QStringLiteral("1"));
    m_banco->caso.AccodaEstrai(4, 1, 1);
    Copioni::Form4(m_banco->caso, 2, 4);
    Banco::Scrivi(f->Text2, QStringLiteral("4"));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->Label4[5]);
    QCOMPARE(f->Label4[5]->Colore(), QColor(Qt::white));
}

void TestForm4::soloTastiera_data()
{
    // A whole question by keyboard alone, from the button that has the
    // focus: keys as a child presses them (T Tab, S the space bar, R right
    // arrow, E Enter, B backspace, digits typed), then both counts.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<int>("esatti");
    QTest::addColumn<int>("errati");
    QTest::newRow("tre quinti") << 3 << 5 << "T S R S R S T S 3 E 5 E" << 1 << 0;
    QTest::newRow("confirmed too soon, then right") << 2 << 3 << "S T S R S T S 2 E 3 E" << 1 << 1;
    QTest::newRow("Enter on the button confirms too") << 1 << 2 << "T R S T E 1 E 2 E" << 1 << 0;
    QTest::newRow("a cell cleared again") << 2 << 4 << "T S S S R S T S 2 E 4 E" << 1 << 0;
    QTest::newRow("wrong numerator, then right") << 1 << 3 << "T S T S 2 E B 1 E 3 E" << 1 << 1;
}

void TestForm4::soloTastiera()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, tasti);
    QFETCH(int, esatti);
    QFETCH(int, errati);
    Form4 *f = Apri(n, d);
    QVERIFY(f);
    const QStringList passi = tasti.split(QLatin1Char(' '));
    for (int k = 0; k < passi.size(); ++k) {
        const QString &t = passi[k];
        QWidget *fuoco = QApplication::focusWidget();
        QVERIFY(fuoco);
        // The last Enter, in the denominator's box, draws the next question.
        if (k == passi.size() - 1 && fuoco == f->Text2) {
            m_banco->caso.AccodaEstrai(4, 1, 2);
            Copioni::Form4(m_banco->caso, 1, 2);
        }
        if (t == QLatin1String("T"))
            QTest::keyClick(fuoco, Qt::Key_Tab);
        else if (t == QLatin1String("S"))
            QTest::keyClick(fuoco, Qt::Key_Space);
        else if (t == QLatin1String("R"))
            QTest::keyClick(fuoco, Qt::Key_Right);
        else if (t == QLatin1String("B"))
            QTest::keyClick(fuoco, Qt::Key_Backspace);
        else if (t == QLatin1String("E"))
            Banco::Invio(fuoco);
        else
            QTest::keyClicks(fuoco, t);
    }
    QCOMPARE(m_banco->punteggio.ContaEsatti(), std::int16_t(esatti));
    QCOMPARE(m_banco->punteggio.ContaErrati(), std::int16_t(errati));
    QCOMPARE(f->Domanda().Denominatore, std::int16_t(2));
    QVERIFY(m_banco->caso.CopioneFinito());
}

void TestForm4::nuovaDomanda_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("nuovoN");
    QTest::addColumn<int>("nuovoD");
    QTest::addColumn<QString>("nome");
    QTest::newRow("the same figure again") << 4 << 1 << 4 << "un  quarto";
    QTest::newRow("another figure") << 4 << 2 << 2 << "due   mezzi";
    QTest::newRow("noni after quarti") << 4 << 8 << 9 << "otto   noni";
}

void TestForm4::nuovaDomanda()
{
    QFETCH(int, d);
    QFETCH(int, nuovoN);
    QFETCH(int, nuovoD);
    QFETCH(QString, nome);
    Form4 *f = Apri(3, d);
    QVERIFY(f);
    for (int i : {5, 6, 8})
        QTest::mouseClick(f->Label4[std::size_t(i)], Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    Scrivi(f->Text1, QStringLiteral("3"));
    m_banco->caso.AccodaEstrai(4, 1, 4);
    Copioni::Form4(m_banco->caso, nuovoN, nuovoD, 16);
    Scrivi(f->Text2, QString::number(d));
    QVERIFY(Banco::FacciaRide(f));
    QCOMPARE(f->EtichettaEsatti->text(), QStringLiteral(" 1"));
    QCOMPARE(m_banco->riproduttore.Suonati, QStringList{"/prog/suoni/si4.wav"});
    QCOMPARE(f->Label3->text(), nome);
    QCOMPARE(f->centralWidget()->palette().color(QPalette::Window), PaletteSfondi(16));
    QVERIFY(m_banco->caso.CopioneFinito());
    VerificaDomandaNuova(f, nuovoD);
    QCOMPARE(f->Domanda().Risposta().StatoRisposta(), RispostaFrazione::Stato::Chiusa);
}

void TestForm4::rientro()
{
    Form4 *f = Apri(2, 3);
    QVERIFY(f);
    QTest::mouseClick(f->Label4[0], Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(f->EtichettaErrati->text(), QStringLiteral(" 1"));
    m_banco->dialoghi.Rispondi(true);
    QPointer<Form4> vecchio(f);
    f->mnuesci->trigger();
    QVERIFY(qobject_cast<FormMenu *>(m_banco->navigatore.SchermoAperto()));
    QTRY_VERIFY(!vecchio);
    Form4 *nuovo = Apri(2, 3);
    QVERIFY(nuovo);
    QCOMPARE(nuovo->EtichettaEsatti->text(), QStringLiteral("0"));
    QCOMPARE(nuovo->EtichettaErrati->text(), QStringLiteral("0"));
    VerificaDomandaNuova(nuovo, 3);
}

QTEST_MAIN(TestForm4)
#include "TestForm4.moc"
