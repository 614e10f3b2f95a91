/*
 * Reads a widget tree once into a flat list of records, and answers every later question from that
 * list, never from the live widgets. The constructor fills the list; the small getters go through
 * Di to find a record; Differenza walks two lists side by side and puts the first mismatch into
 * words. Two snapshots can be compared only when they were taken of the same screen object.
 */
#include "Istantanea.h"

#include "frame/Annunciatore.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

Istantanea::Istantanea(QWidget *schermo)
    : m_schermo(schermo)
{
    // A null screen gives an empty snapshot, in which Di finds nothing.
    if (!schermo)
        return;
    // The screen itself comes first, so its own state is recorded too, then its descendants at
    // every depth.
    QList<QWidget *> tutti{schermo};
    tutti += schermo->findChildren<QWidget *>();
    for (QWidget *w : tutti) {
        // Menus and their pop-ups come and go on their own; the screen's
        // state is in its own controls.
        if (w->isWindow() && w != schermo)
            continue;
        // What is spoken for a listener is drawn nowhere.
        if (qobject_cast<Annunciatore *>(w))
            continue;
        Controllo c;
        c.widget = w;
        c.nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        // Visibility relative to the screen: a control not hidden itself, nor inside a hidden
        // parent, counts as visible even while the screen is not shown.
        c.visibile = w->isVisibleTo(schermo);
        c.abilitato = w->isEnabled();
        c.fuoco = w->hasFocus();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            c.testo = l->text();
            // Copies of one pixmap share a cache key, so pictures are compared by identity and not
            // pixel by pixel; 0 means no picture.
            c.immagine = l->pixmap().isNull() ? 0 : l->pixmap().cacheKey();
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            c.testo = e->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            c.testo = b->text();
        }
        c.sfondo = w->palette().color(QPalette::Window);
        m_controlli << c;
    }
}

const Istantanea::Controllo *Istantanea::Di(const QWidget *w) const
{
    // The guarded pointer clears itself when its widget is destroyed, so the record of a deleted
    // control no longer matches its old address.
    for (const Controllo &c : m_controlli)
        if (c.widget == w)
            return &c;
    return nullptr;
}

QString Istantanea::Testo(const QWidget *w) const
{
    const Controllo *c = Di(w);
    return c ? c->testo : QString();
}

bool Istantanea::Visibile(const QWidget *w) const
{
    const Controllo *c = Di(w);
    return c && c->visibile;
}

bool Istantanea::Abilitato(const QWidget *w) const
{
    const Controllo *c = Di(w);
    return c && c->abilitato;
}

bool Istantanea::HaFuoco(const QWidget *w) const
{
    const Controllo *c = Di(w);
    return c && c->fuoco;
}

QColor Istantanea::Sfondo(const QWidget *w) const
{
    const Controllo *c = Di(w);
    return c ? c->sfondo : QColor();
}

QString Istantanea::Differenza(const Istantanea &altra, const QSet<const QWidget *> &salvo, bool ancheFuoco) const
{
    if (m_schermo != altra.m_schermo)
        return QStringLiteral("another screen");
    if (m_controlli.size() != altra.m_controlli.size())
        return QStringLiteral("controls added or removed (%1 then %2)")
            .arg(m_controlli.size())
            .arg(altra.m_controlli.size());
    for (int i = 0; i < m_controlli.size(); ++i) {
        const Controllo &a = m_controlli[i];
        const Controllo &b = altra.m_controlli[i];
        if (a.widget != b.widget)
            return QStringLiteral("controls reordered at %1").arg(a.nome);
        // Excused controls are skipped only after the identity check above, so they too must still
        // be there, in the same place.
        if (salvo.contains(a.widget.data()))
            continue;
        if (a.visibile != b.visibile)
            return QStringLiteral("%1 visible %2 -> %3").arg(a.nome).arg(a.visibile).arg(b.visibile);
        if (a.abilitato != b.abilitato)
            return QStringLiteral("%1 enabled %2 -> %3").arg(a.nome).arg(a.abilitato).arg(b.abilitato);
        // The whole texts are compared; only the message cuts them to 40 characters.
        if (a.testo != b.testo)
            return QStringLiteral("%1 text \"%2\" -> \"%3\"").arg(a.nome, a.testo.left(40), b.testo.left(40));
        if (a.immagine != b.immagine)
            return QStringLiteral("%1 picture changed").arg(a.nome);
        if (a.sfondo != b.sfondo)
            return QStringLiteral("%1 background %2 -> %3").arg(a.nome, a.sfondo.name(), b.sfondo.name());
        if (ancheFuoco && a.fuoco != b.fuoco)
            return QStringLiteral("%1 focus %2 -> %3").arg(a.nome).arg(a.fuoco).arg(b.fuoco);
    }
    return QString();
}
