#include "app/Centratura.h"

#include "core/Ingrandimento.h"
#include "core/Twips.h"

#include <QMainWindow>
#include <QVariant>
#include <QWidget>

namespace {
bool abilitata = false;
constexpr const char *kCentrata = "spartelle_centrata";
}

void Centratura::Abilita(bool si) { abilitata = si; }

void Centratura::Centra(QWidget *schermo, int larghezza, int altezza)
{
    if (!abilitata || !schermo || schermo->property(kCentrata).toBool())
        return;
    schermo->setProperty(kCentrata, true);
    // The controls of an exercise screen lie on its central widget, below
    // the menu bar; those of the title and the menu on the window itself.
    auto *finestra = qobject_cast<QMainWindow *>(schermo);
    QWidget *tela = finestra && finestra->centralWidget() ? finestra->centralWidget() : schermo;
    const int barra = finestra && finestra->menuWidget() ? Ingrandimento::AltezzaBarraMenu : 0;
    const QPoint origine = Ingrandimento::Origine(QSize(larghezza, altezza - barra), Twips::AreaDisegnata());
    if (origine.isNull())
        return;
    for (QWidget *w : tela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            w->move(w->pos() + origine);
}
