/*
 * Holds one pending sentence: both entry points overwrite m_inAttesa, and Mostra empties it as it
 * shows the label. Programma queues at most one Mostra at a time; window activation, seen by the
 * event filter, queues a sentence still waiting.
 */
#include "frame/Annunciatore.h"

#include "frame/AccessibileImmagine.h"

#include <QEvent>
#include <QTimer>

Annunciatore::Annunciatore(QWidget *parent)
    : QLabel(parent)
{
    AccessibileImmagine::Registra();
    setObjectName(QStringLiteral("Annunciatore"));
    // One pixel in a corner that nothing is drawn on: a label of no size
    // would not count as showing.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window()->installEventFilter(this);
}

void Annunciatore::Annuncia(const QString &testo)
{
    if (testo.isEmpty())
        return;
    m_inAttesa = testo;
    Programma();
}

void Annunciatore::AnnunciaSubito(const QString &testo)
{
    if (testo.isEmpty())
        return;
    m_inAttesa = testo;
    if (window()->isActiveWindow())
        Mostra();
    else
        Programma();
}

bool Annunciatore::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == window() && evento->type() == QEvent::WindowActivate && !m_inAttesa.isEmpty())
        Programma();
    return QLabel::eventFilter(oggetto, evento);
}

void Annunciatore::Programma()
{
    if (m_programmato || !window()->isActiveWindow())
        return;
    m_programmato = true;
    QTimer::singleShot(0, this, &Annunciatore::Mostra);
}

void Annunciatore::Mostra()
{
    // Reset before the checks, so that a run that finds the window inactive still lets the next
    // activation queue another.
    m_programmato = false;
    if (m_inAttesa.isEmpty() || !window()->isActiveWindow())
        return;
    // Without hiding first, show() would do nothing while the previous sentence is still showing.
    hide();
    setText(m_inAttesa);
    m_inAttesa.clear();
    show();
}

void Annunciatore::paintEvent(QPaintEvent *) { }
