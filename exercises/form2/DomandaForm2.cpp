/*
 * Draws one of the listed drawings and arms the two-box answer with its fraction. The list must
 * have been read before, since the expected numbers come from it.
 */
#include "exercises/form2/DomandaForm2.h"

#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"

#include <QDir>

bool DomandaForm2::NuovaDomanda(FonteCasuale &caso, const Mostra &mostra)
{
    m_risposta.Ricomincia(true);
    Sfondo = ColoreCasuale(caso);
    // Indices run from 0 and drawings from 1: index 6 is "parti/7.jpg".
    const int scelta = m_figure.Scegli([&caso] { return caso.Estrai(ListaFigure::Figure, 1) - 1; },
                                       [&mostra](int i) { return mostra(NomeFile(i + 1)); });
    if (scelta < 0)
        return false;
    Figura = static_cast<std::int16_t>(scelta + 1);
    // Only after Figura is set, because Numeratore() and Denominatore() look up the list by it.
    m_risposta.Attendi(Numeratore(), Denominatore());
    return true;
}

QString DomandaForm2::Cartella() { return QStringLiteral("parti"); }

QString DomandaForm2::NomeFile(int figura) { return QStringLiteral("%1/%2.jpg").arg(Cartella()).arg(figura); }

QString DomandaForm2::Percorso(const QString &cartella) const { return QDir(cartella).filePath(NomeFile()); }
