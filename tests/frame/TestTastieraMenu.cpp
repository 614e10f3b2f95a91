// Alt and the menu bar on an exercise screen: the bar is for the mouse, the
// keyboard stays with the answer box, so that what the child types after a
// stray Alt still reaches the box.
#include "Banco.h"

#include "exercises/form5/Form5.h"
#include "frame/CasellaRisposta.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

class TestTastieraMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void altNonPrendeIlFuoco_data();
    void altNonPrendeIlFuoco();
    void barraAncoraColMouse();

private:
    std::unique_ptr<Banco> m_banco;
    Form5 *m_form = nullptr;
};

void TestTastieraMenu::init()
{
    m_banco = std::make_unique<Banco>(QStringLiteral("/prog"));
    m_banco->Registra(5, [](Ambiente &a, Navigazione &n) { return new Form5(a, n); });
    m_form = qobject_cast<Form5 *>(m_banco->ApriEsercizio(5));
    QVERIFY(m_form);
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
}

void TestTastieraMenu::cleanup()
{
    QVERIFY(m_banco->dialoghi.Inattese.isEmpty());
    QVERIFY(m_banco->Modali.isEmpty());
    m_banco.reset();
}

void TestTastieraMenu::altNonPrendeIlFuoco_data()
{
    QTest::addColumn<bool>("clicSulloSchermo");
    QTest::newRow("Alt, then typing") << false;
    QTest::newRow("Alt, a click on the question, then typing") << true;
}

void TestTastieraMenu::altNonPrendeIlFuoco()
{
    QFETCH(bool, clicSulloSchermo);
    QWindow *finestra = m_form->windowHandle();
    QTest::sendKeyEvent(QTest::Press, finestra, Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, finestra, Qt::Key_Alt, QString(), Qt::NoModifier);
    if (clicSulloSchermo)
        QTest::mouseClick(finestra, Qt::LeftButton, {}, m_form->Label3->mapTo(m_form, QPoint(5, 5)));
    QVERIFY(!m_form->menuBar()->activeAction());
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
    QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key_2, QStringLiteral("2"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key_4, QStringLiteral("4"), Qt::NoModifier);
    QCOMPARE(m_form->Text1->text(), QStringLiteral("24"));
}

void TestTastieraMenu::barraAncoraColMouse()
{
    m_banco->dialoghi.Rispondi(false);
    QMenuBar *barra = m_form->menuBar();
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
                      barra->mapTo(m_form, barra->actionGeometry(m_form->mnuesci).center()));
    QCOMPARE(m_banco->dialoghi.Domande, QStringList{QStringLiteral("Vuoi tornare al menù?")});
    QCOMPARE(QApplication::focusWidget(), m_form->Text1);
}

QTEST_MAIN(TestTastieraMenu)
#include "TestTastieraMenu.moc"
