/*
 * Draws a picture from two sets held as one run of indices, 0 to 69, and keeps the set and number
 * it stands for, from which the file name and the right answer follow.
 */
#include "exercises/form1/DomandaForm1.h"

#include "core/FonteCasuale.h"
#include "core/PaletteSfondi.h"

#include <QDir>

bool DomandaForm1::NuovaDomanda(FonteCasuale &caso, const Mostra &mostra)
{
    Sfondo = ColoreCasuale(caso);
    const auto uguali = [](int i) { return i >= FigurePerGruppo; };
    const auto numero = [](int i) { return i % FigurePerGruppo + 1; };
    const int scelta = m_figure.Scegli(
        [&caso] {
            // Two statements, because within one expression C++ would not fix which draw comes
            // first. Set 1 and number 8 give 35 + 8 - 1 = 42, which reads back as "s8.jpg".
            const int gruppo = caso.Estrai(2, 0);
            return gruppo * FigurePerGruppo + caso.Estrai(FigurePerGruppo, 1) - 1;
        },
        [&](int i) { return mostra(NomeFile(uguali(i), numero(i))); });
    // The picture fields keep their old values here, but the background is already new.
    if (scelta < 0)
        return false;
    PartiUguali = uguali(scelta);
    m_numero = numero(scelta);
    return true;
}

QString DomandaForm1::Cartella() { return QStringLiteral("sino"); }

QString DomandaForm1::NomeFile(bool partiUguali, int numero)
{
    return QStringLiteral("%1/%2%3.jpg").arg(Cartella(), QString(QLatin1Char(partiUguali ? 's' : 'n'))).arg(numero);
}

QString DomandaForm1::Percorso(const QString &cartella) const { return QDir(cartella).filePath(NomeFile()); }
