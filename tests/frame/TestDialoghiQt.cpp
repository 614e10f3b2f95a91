/*
 * Opens the modal boxes of DialoghiQt and inspects them from inside, while the call that opened
 * them has not yet returned. A zero timer fires in the box's own event loop, finds the box as the
 * active modal widget, checks it and closes it. What it saw is left in local flags that are tested
 * after the call returns.
 */
#include "app/Programma.h"
#include "frame/DialoghiQt.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real message boxes: their title, text, icon and buttons, in Qt's
// Italian texts as the program installs them.
namespace {
// The box's text is read by a screen reader as the box's own only when it
// is no control: a focusable label is taken for one, and not said.
bool TestoNonComando(QMessageBox *box)
{
    // The name is the one Qt gives to the text label inside a QMessageBox. Without such a label
    // findChild returns null and the function answers false.
    auto *testo = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return testo && !QAccessible::queryAccessibleInterface(testo)->state().focusable
           && testo->focusPolicy() == Qt::NoFocus;
}
}

class TestDialoghiQt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void domandaVera_data();
    void domandaVera();
    void informazioneVera();
};

void TestDialoghiQt::initTestCase() { Programma::PreparaApplicazione(); }

void TestDialoghiQt::domandaVera_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("Sì") << true;
    QTest::newRow("No") << false;
}

void TestDialoghiQt::domandaVera()
{
    QFETCH(bool, si);
    DialoghiQt dialoghi;
    bool visto = false;
    bool testoNonComando = false;
    // Must be set before the question is asked, because ChiediSiNo returns only once the box is
    // closed. A timer set after it would find no box.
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
        testoNonComando = TestoNonComando(box);
        if (si)
            QTest::keyClick(box, Qt::Key_Return); // the default button
        else
            box->button(QMessageBox::No)->click();
    });
    // With si true, Return on the default button must come back as true; the click on No must come
    // back as false.
    QCOMPARE(dialoghi.ChiediSiNo(QStringLiteral("Vuoi uscire dal programma?")), si);
    QVERIFY(visto);
    QVERIFY(testoNonComando);
}

void TestDialoghiQt::informazioneVera()
{
    DialoghiQt dialoghi;
    bool visto = false;
    bool testoNonComando = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        visto = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Le spartelle"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        // Checked before first() is used, which needs a list that is not empty.
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
        testoNonComando = TestoNonComando(box);
        box->buttons().first()->click();
    });
    dialoghi.Informa(QStringLiteral("riga 1\r\nriga 2"));
    QVERIFY(visto);
    QVERIFY(testoNonComando);
}

QTEST_MAIN(TestDialoghiQt)
#include "TestDialoghiQt.moc"
