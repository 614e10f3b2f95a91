#include "frame/AttivazioneTardiva.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
// Asked first with the object's own class: an ordinary window (no dialog,
// menu or tip) whose class derives from QWidget itself. Every other object
// goes on to Qt's own interfaces.
QAccessibleInterface *Fabbrica(const QString &classe, QObject *oggetto)
{
    if (!oggetto || !oggetto->isWidgetType())
        return nullptr;
    const QMetaObject *tipo = oggetto->metaObject();
    auto *finestra = static_cast<QWidget *>(oggetto);
    if (finestra->windowType() != Qt::Window || tipo->superClass() != &QWidget::staticMetaObject
        || classe != QLatin1String(tipo->className()))
        return nullptr;
    return new QAccessibleWidget(finestra, QAccessible::Window);
}
}

void AttivazioneTardiva::Installa(Racconto racconta)
{
    // Until the end of the process; Qt's own list outlives it, as it is
    // made first.
    static AttivazioneTardiva osservatore(racconta);
}

AttivazioneTardiva::AttivazioneTardiva(Racconto racconta)
    : m_racconta(racconta)
{
    QAccessible::installFactory(&Fabbrica);
    QAccessible::installActivationObserver(this);
}

AttivazioneTardiva::~AttivazioneTardiva()
{
    QAccessible::removeActivationObserver(this);
    QAccessible::removeFactory(&Fabbrica);
}

void AttivazioneTardiva::accessibilityActiveChanged(bool attiva)
{
    // Qt turns accessibility on before the link has learnt which events the
    // reader listens for: the window is told once that is over.
    if (attiva && QApplication::activeWindow())
        QTimer::singleShot(0, qApp, [this] { DiAttiva(); });
}

// What Qt tells as a window becomes active: the window, then the control
// with the focus in it.
void AttivazioneTardiva::DiAttiva() const
{
    QWidget *finestra = QApplication::activeWindow();
    if (!finestra)
        return;
    QAccessible::State cambiato;
    cambiato.active = true;
    QAccessibleStateChangeEvent attivata(finestra, cambiato);
    m_racconta(&attivata);
    if (QWidget *fuoco = QApplication::focusWidget()) {
        QAccessibleEvent evento(fuoco, QAccessible::Focus);
        m_racconta(&evento);
    }
}
