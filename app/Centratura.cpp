#include "app/Centratura.h"

#include "core/Ingrandimento.h"
#include "core/Twips.h"

#include <QMainWindow>
#include <QPoint>
#include <QVariant>
#include <QWidget>

namespace {
bool abilitata = false;
constexpr const char *kCentrata = "spartelle_centrata";
}

void Centratura::Abilita(bool si) { abilitata = si; }

void Centratura::Centra(QWidget *schermo, int larghezza, int altezza)
{
    if (!abilitata || !schermo)
        return;
    // Where the area was put before, when the screen was shown at another
    // size: the controls move by the difference.
    const QPoint prima = schermo->property(kCentrata).toPoint();
    // The controls of an exercise screen lie on its central widget, below
    // the menu bar; those of the title and the menu on the window itself.
    auto *finestra = qobject_cast<QMainWindow *>(schermo);
    QWidget *tela = finestra && finestra->centralWidget() ? finestra->centralWidget() : schermo;
    const int barra = finestra && finestra->menuWidget() ? Ingrandimento::AltezzaBarraMenu : 0;
    const QPoint origine = Ingrandimento::Origine(QSize(larghezza, altezza - barra), Twips::AreaDisegnata());
    schermo->setProperty(kCentrata, origine);
    const QPoint spostamento = origine - prima;
    if (spostamento.isNull())
        return;
    for (QWidget *w : tela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            w->move(w->pos() + spostamento);
}
