#include "Banco.h"
#include "Copioni.h"

#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/CellaForm4.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"
#include "frame/DialoghiQt.h"
#include "frame/RiquadroImmagine.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// What a screen reader finds on each screen: a name for every control the
// child meets, the screen's own name, which face is showing, and the
// cells of a figure as check boxes.
class TestAccessibilita : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ogniControlloHaUnNome_data();
    void ogniControlloHaUnNome();
    void voltoCheSiVede();
    void disegnoDescritto_data();
    void disegnoDescritto();
    void finestreDiDialogo_data();
    void finestreDiDialogo();
    void celleComeCaselle();
    void vociDellaBarra_data();
    void vociDellaBarra();

private:
    QWidget *Schermo(const QString &quale);
    static QString Descrizione(QWidget *w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }

    std::unique_ptr<Banco> m_banco;
};

void TestAccessibilita::init() { m_banco = std::make_unique<Banco>(); }

void TestAccessibilita::cleanup()
{
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

QWidget *TestAccessibilita::Schermo(const QString &quale)
{
    if (quale == QLatin1String("titolo")) {
        QWidget *w = m_banco->navigatore.Avvia();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
    if (quale == QLatin1String("menu")) {
        m_banco->navigatore.VaiAlMenu(nullptr);
        QWidget *w = m_banco->navigatore.SchermoAperto();
        return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
    return m_banco->ApriEsercizio(quale.mid(4).toInt());
}

void TestAccessibilita::ogniControlloHaUnNome_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("nome");
    QTest::newRow("titolo") << QStringLiteral("titolo") << "Le spartelle: schermata iniziale";
    QTest::newRow("menu") << QStringLiteral("menu") << "Le spartelle: menù";
    QTest::newRow("Form1") << QStringLiteral("form1") << "Le spartelle: scopri se l'unità è divisa in parti uguali";
    QTest::newRow("Form2") << QStringLiteral("form2") << "Le spartelle: osserva il disegno e scrivi la frazione";
    QTest::newRow("Form3") << QStringLiteral("form3") << "Le spartelle: dalle parole alla frazione";
    QTest::newRow("Form4") << QStringLiteral("form4") << "Le spartelle: colora la parte frazionaria";
    QTest::newRow("Form5") << QStringLiteral("form5") << "Le spartelle: trova la frazione di un numero";
}

void TestAccessibilita::ogniControlloHaUnNome()
{
    QFETCH(QString, schermo);
    QFETCH(QString, nome);
    QWidget *w = Schermo(schermo);
    QVERIFY(w);
    QAccessibleInterface *radice = QAccessible::queryAccessibleInterface(w);
    QVERIFY(radice);
    QCOMPARE(radice->text(QAccessible::Name), nome);

    // Every element in the tree, hidden ones included (a hidden face is
    // still there for the next answer).
    QList<QAccessibleInterface *> daVedere{radice};
    int visti = 0;
    while (!daVedere.isEmpty()) {
        QAccessibleInterface *i = daVedere.takeFirst();
        for (int c = 0; c < i->childCount(); ++c)
            if (QAccessibleInterface *figlio = i->child(c))
                daVedere << figlio;
        ++visti;
        const QObject *o = i->object();
        QVERIFY2(!i->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name for %1").arg(o ? o->objectName() : QString::number(i->role()))));
    }
    QVERIFY(visti > 0);
}

void TestAccessibilita::voltoCheSiVede()
{
    auto *f = qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    QVERIFY(f);
    const QString si = QStringLiteral("si vede"), no = QStringLiteral("non si vede");
    // Whether a screen reader reading the screen line by line meets it.
    const auto mostrato = [](QWidget *w) { return !QAccessible::queryAccessibleInterface(w)->state().invisible; };
    // On entry the sad face lies on top of the laughing one, which is
    // there but not shown to a screen reader.
    QCOMPARE(Descrizione(f->ComandoIconaNo), si);
    QCOMPARE(Descrizione(f->ComandoIconaSi), no);
    QVERIFY(mostrato(f->ComandoIconaNo));
    QVERIFY(!mostrato(f->ComandoIconaSi));
    QVERIFY(f->ComandoIconaSi->isVisible());

    const QString giusto = QString::number(f->Domanda().Atteso());
    Banco::Scrivi(f->Text1, giusto + QStringLiteral("1"));
    QCOMPARE(Descrizione(f->ComandoIconaNo), si);
    QCOMPARE(Descrizione(f->ComandoIconaSi), no);

    Banco::Scrivi(f->Text1, giusto);
    QCOMPARE(Descrizione(f->ComandoIconaNo), no);
    QCOMPARE(Descrizione(f->ComandoIconaSi), si);
    QVERIFY(!mostrato(f->ComandoIconaNo));
    QVERIFY(mostrato(f->ComandoIconaSi));
    // The counts read as the child sees them, the blank included.
    QCOMPARE(QAccessible::queryAccessibleInterface(f->EtichettaEsatti)->text(QAccessible::Name), QStringLiteral(" 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f->EtichettaErrati)->text(QAccessible::Name), QStringLiteral(" 1"));

    Banco::Scrivi(f->Text1, QStringLiteral("0"));
    QCOMPARE(Descrizione(f->ComandoIconaNo), si);
    QCOMPARE(Descrizione(f->ComandoIconaSi), no);
    QVERIFY(mostrato(f->ComandoIconaNo));
    QVERIFY(!mostrato(f->ComandoIconaSi));
}

void TestAccessibilita::disegnoDescritto_data()
{
    // The picture's file name is the answer: a screen reader hears the same
    // whichever set the picture comes from.
    QTest::addColumn<int>("gruppo");
    QTest::newRow("equal parts") << 1;
    QTest::newRow("unequal parts") << 0;
}

void TestAccessibilita::disegnoDescritto()
{
    QFETCH(int, gruppo);
    Copioni::Form1(m_banco->caso, 1, gruppo, 7);
    auto *f = qobject_cast<Form1 *>(m_banco->ApriEsercizio(1));
    QVERIFY(f);
    QCOMPARE(f->Domanda().PartiUguali, gruppo == 1);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f->Image1);
    QCOMPARE(i->role(), QAccessible::Graphic);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("disegno"));
    QCOMPARE(i->text(QAccessible::Description), QString());
}

void TestAccessibilita::finestreDiDialogo_data()
{
    QTest::addColumn<int>("quale");
    QTest::addColumn<QString>("figura");
    QTest::newRow("question") << 0 << "domanda";
    QTest::newRow("information") << 1 << "informazione";
    QTest::newRow("warning") << 2 << "attenzione";
}

void TestAccessibilita::finestreDiDialogo()
{
    QFETCH(int, quale);
    QFETCH(QString, figura);
    QStringList senzaNome;
    bool visto = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        visto = true;
        QList<QAccessibleInterface *> daVedere{QAccessible::queryAccessibleInterface(box)};
        while (!daVedere.isEmpty()) {
            QAccessibleInterface *i = daVedere.takeFirst();
            for (int c = 0; c < i->childCount(); ++c)
                if (QAccessibleInterface *figlio = i->child(c))
                    daVedere << figlio;
            // The row of buttons alone goes unnamed: a screen reader says a
            // named row, and its kind, each time the focus comes into it.
            const bool fila = i->object() && i->object()->objectName() == QLatin1String("qt_msgbox_buttonbox");
            if (fila && !i->text(QAccessible::Name).isEmpty())
                senzaNome << QStringLiteral("row of buttons named ") + i->text(QAccessible::Name);
            if (!fila && i->text(QAccessible::Name).trimmed().isEmpty())
                senzaNome << (i->object() ? i->object()->objectName() : QString::number(i->role()));
            if (i->role() == QAccessible::Graphic && i->text(QAccessible::Name) != figura)
                senzaNome << QStringLiteral("picture named ") + i->text(QAccessible::Name);
        }
        box->done(QMessageBox::Ok);
    });
    const auto permesso = m_banco->PermettiBox();
    DialoghiQt dialoghi;
    if (quale == 0)
        dialoghi.ChiediSiNo(QStringLiteral("Vuoi tornare al menù?"));
    else if (quale == 1)
        dialoghi.Informa(QStringLiteral("Informazioni"));
    else
        dialoghi.Avvisa(QStringLiteral("Manca un file"));
    QVERIFY(visto);
    QVERIFY2(senzaNome.isEmpty(), qPrintable(senzaNome.join(QStringLiteral(", "))));
}

void TestAccessibilita::celleComeCaselle()
{
    Copioni::Form4(m_banco->caso, 3, 5);
    auto *f = qobject_cast<Form4 *>(m_banco->ApriEsercizio(4));
    QVERIFY(f);
    QAccessibleInterface *figura = QAccessible::queryAccessibleInterface(f->Cornice(5));
    // Said once, as the focus comes in: what the figure is and how to colour.
    const QString comeSiFa = QStringLiteral(": Spazio colora una casella, le frecce spostano");
    QCOMPARE(figura->text(QAccessible::Name), QStringLiteral("figura da colorare, 5 caselle") + comeSiFa);
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Cornice(2))->text(QAccessible::Name),
             QStringLiteral("figura da colorare, 2 caselle") + comeSiFa);
    // The cells of quinti in reading order, each a button that says it is
    // not coloured: no tick, which a screen reader would call «spuntata».
    const int ordine[] = {12, 10, 11, 9, 13};
    for (int k = 0; k < 5; ++k) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f->Label4[std::size_t(ordine[k])]);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("casella %1 di 5, non colorata").arg(k + 1));
        QVERIFY(!i->state().checkable);
        QVERIFY(!i->state().checked);
        QVERIFY(i->state().focusable);
        QCOMPARE(i->parent()->object(), f->Cornice(5));
    }

    // Tab from the button: the first cell takes the focus; the space bar
    // colours it, the name following, and Enter clears it again; the arrow
    // takes the focus on.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    CellaForm4 *prima12 = f->Label4[12];
    QCOMPARE(QApplication::focusWidget(), prima12);
    QAccessibleInterface *i12 = QAccessible::queryAccessibleInterface(prima12);
    QVERIFY(i12->state().focused);
    QTest::keyClick(prima12, Qt::Key_Space);
    QVERIFY(prima12->Colorata());
    QCOMPARE(i12->text(QAccessible::Name), QStringLiteral("casella 1 di 5, colorata"));
    QTest::keyClick(prima12, Qt::Key_Return);
    QVERIFY(!prima12->Colorata());
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(0));
    QTest::keyClick(prima12, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(prima12->Colorata());
    QTest::keyClick(prima12, Qt::Key_Right);
    QVERIFY(QAccessible::queryAccessibleInterface(f->Label4[10])->state().focused);
    QVERIFY(!i12->state().focused);
    // The button's own action colours as a click does, and clears.
    QAccessibleInterface *i11 = QAccessible::queryAccessibleInterface(f->Label4[11]);
    QVERIFY(i11->actionInterface());
    QVERIFY(i11->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    i11->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(f->Label4[11]->Colorata());
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(2));
    i12->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!prima12->Colorata());
    QCOMPARE(i12->text(QAccessible::Name), QStringLiteral("casella 1 di 5, non colorata"));
    QCOMPARE(f->Domanda().Colorati(), std::int16_t(1));
}

void TestAccessibilita::vociDellaBarra_data()
{
    // What each item of an exercise screen's bar is called, and what a
    // screen reader says it does.
    QTest::addColumn<int>("posto");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("descrizione");
    QTest::newRow("Azzera conteggio") << 0 << "Azzera conteggio"
                                      << "rimette a zero esatti ed errati";
    QTest::newRow("Informazioni") << 1 << "Informazioni"
                                  << "chi ha fatto il programma";
    QTest::newRow("Esci") << 2 << "Esci"
                          << "torna al menù degli esercizi";
}

void TestAccessibilita::vociDellaBarra()
{
    QFETCH(int, posto);
    QFETCH(QString, nome);
    QFETCH(QString, descrizione);
    QWidget *f = m_banco->ApriEsercizio(3);
    QVERIFY(f);
    QMenuBar *barra = f->findChild<QMenuBar *>();
    QVERIFY(barra);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(barra);
    QCOMPARE(i->role(), QAccessible::MenuBar);
    QCOMPARE(i->childCount(), 3);
    // The item as the bar gives it, which is the one a screen reader is
    // told of when the highlight comes to it.
    QAccessibleEvent fuoco(barra, QAccessible::Focus);
    fuoco.setChild(posto);
    QAccessibleInterface *voce = fuoco.accessibleInterface();
    QVERIFY(voce);
    QCOMPARE(voce, i->child(posto));
    QCOMPARE(voce->object(), barra->actions().at(posto));
    QCOMPARE(voce->role(), QAccessible::MenuItem);
    QCOMPARE(voce->text(QAccessible::Name), nome);
    QCOMPARE(voce->text(QAccessible::Description), descrizione);
    QCOMPARE(voce->parent()->object(), barra);
    QCOMPARE(i->indexOfChild(voce), posto);
    QVERIFY(!voce->state().invisible);
    QVERIFY(!voce->state().disabled);
    QVERIFY(!voce->state().focused);
    QVERIFY(barra->rect().contains(barra->mapFromGlobal(voce->rect().center())));

    // Highlighted, as F10 and the arrows leave it: the focused one.
    barra->setActiveAction(barra->actions().at(posto));
    QVERIFY(voce->state().focused);
    barra->setActiveAction(nullptr);
    QVERIFY(!voce->state().focused);

    // Its action chooses it, as Enter does.
    QVERIFY(voce->actionInterface());
    QCOMPARE(voce->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    bool scelta = false;
    connect(barra->actions().at(posto), &QAction::triggered, this, [&] { scelta = true; });
    m_banco->dialoghi.Rispondi(false);
    voce->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(scelta);
}

QTEST_MAIN(TestAccessibilita)
#include "TestAccessibilita.moc"
