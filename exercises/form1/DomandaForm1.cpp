#include "exercises/form1/DomandaForm1.h"

#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"

#include <QDir>

void DomandaForm1::NuovaDomanda(FonteCasuale &caso)
{
    Sfondo = ColoreCasuale(caso);
    PartiUguali = caso.Estrai(2, 0) == 1;
    m_numero = caso.Estrai(FigurePerGruppo, 1);
}

QString DomandaForm1::NomeFile() const
{
    return QStringLiteral("sino/%1%2.jpg").arg(QLatin1Char(PartiUguali ? 's' : 'n')).arg(m_numero);
}

QString DomandaForm1::Percorso(const QString &cartella) const { return QDir(cartella).filePath(NomeFile()); }
