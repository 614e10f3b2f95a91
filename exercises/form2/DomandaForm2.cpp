#include "exercises/form2/DomandaForm2.h"

#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"

#include <QDir>

void DomandaForm2::NuovaDomanda(FonteCasuale &caso)
{
    m_risposta.Ricomincia(true);
    Sfondo = ColoreCasuale(caso);
    Figura = static_cast<std::int16_t>(caso.Estrai(ListaFigure::Figure, 1));
    m_risposta.Attendi(Numeratore(), Denominatore());
}

QString DomandaForm2::NomeFile() const { return QStringLiteral("parti/%1.jpg").arg(Figura); }

QString DomandaForm2::Percorso(const QString &cartella) const { return QDir(cartella).filePath(NomeFile()); }
