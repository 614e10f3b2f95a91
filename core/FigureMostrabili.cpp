#include "core/FigureMostrabili.h"

#include <QDir>

FigureMostrabili::FigureMostrabili(int quante)
    : m_scartate(static_cast<std::size_t>(quante > 0 ? quante : 0), false)
{
}

bool FigureMostrabili::Prova(int i, const std::function<bool(int)> &mostra)
{
    if (mostra(i))
        return true;
    m_scartate[static_cast<std::size_t>(i)] = true;
    ++m_quanteScartate;
    return false;
}

int FigureMostrabili::Scegli(const std::function<int()> &estrai, const std::function<bool(int)> &mostra)
{
    for (int tentativo = 0; tentativo < LimiteEstrazioni() && m_quanteScartate < Quante(); ++tentativo) {
        const int i = estrai();
        if (i < 0 || i >= Quante() || m_scartate[static_cast<std::size_t>(i)])
            continue;
        if (Prova(i, mostra))
            return i;
    }
    for (int i = 0; i < Quante() && m_quanteScartate < Quante(); ++i)
        if (!m_scartate[static_cast<std::size_t>(i)] && Prova(i, mostra))
            return i;
    return -1;
}

QString FigureMostrabili::Avviso(const QString &cartella, const QString &percorso)
{
    return QStringLiteral("Le figure della cartella %1 mancano o sono danneggiate: l'esercizio non ha nessuna "
                          "figura da mostrare.\nCercate in: %2")
        .arg(cartella, QDir::toNativeSeparators(percorso));
}
