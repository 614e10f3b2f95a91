// The program's first window on a real X server, which makes it active only
// after it has been painted: the focused button is painted once, with its
// focus frame already there, and the activation paints nothing again.
#include "frame/Pulsante.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
// Counts the paints a widget is given.
class ContaPitture : public QObject
{
public:
    int pitture = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++pitture;
        return false;
    }
};

struct Finestra
{
    std::unique_ptr<QWidget> finestra = std::make_unique<QWidget>();
    Pulsante *primo = nullptr;
    Pulsante *secondo = nullptr;
    ContaPitture conta;

    Finestra()
    {
        finestra->setGeometry(50, 50, 400, 200);
        finestra->setWindowFlag(Qt::FramelessWindowHint);
        primo = Pulsante::Crea(QStringLiteral("primo"), QStringLiteral("Avvio"), QRect(20, 20, 160, 80), QFont(),
                               finestra.get());
        secondo = Pulsante::Crea(QStringLiteral("secondo"), QStringLiteral("Esci"), QRect(220, 20, 160, 80), QFont(),
                                 finestra.get());
        primo->installEventFilter(&conta);
        primo->setFocus();
    }

    // What the X server shows of the first button.
    QImage SulloSchermo() const
    {
        const QPoint dove = primo->mapTo(finestra.get(), QPoint(0, 0));
        return finestra->screen()
            ->grabWindow(finestra->winId(), dove.x(), dove.y(), primo->width(), primo->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The first button as it paints itself now.
    QImage Ora() const { return primo->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};
}

class TestPulsanteX11 : public QObject
{
    Q_OBJECT
private slots:
    void fuocoSpostatoPrimaDellAttivazione();
    void unaPitturaConLAnello();
};

// The focus moved to another button before the window was ever active: the
// frame drawn in the first paint goes once the window is active.
void TestPulsanteX11::fuocoSpostatoPrimaDellAttivazione()
{
    Finestra f;
    f.finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.finestra.get()));
    QTest::qWait(200);
    QVERIFY(!f.finestra->isActiveWindow());
    f.secondo->setFocus();
    f.finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.finestra.get()));
    QTRY_VERIFY(f.secondo->hasFocus());
    QTest::qWait(200);
    QCOMPARE(f.SulloSchermo(), f.Ora());
}

void TestPulsanteX11::unaPitturaConLAnello()
{
    Finestra f;
    f.finestra->show();
    f.finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.finestra.get()));
    QTRY_VERIFY(f.primo->hasFocus());
    QTest::qWait(200);
    QCOMPARE(f.conta.pitture, 1);
    // What that one paint left on the screen is the focused button.
    QCOMPARE(f.SulloSchermo(), f.Ora());
}

QTEST_MAIN(TestPulsanteX11)
#include "TestPulsanteX11.moc"
