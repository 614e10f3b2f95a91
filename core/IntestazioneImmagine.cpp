#include "core/IntestazioneImmagine.h"

#include <QImageReader>

bool IntestazioneImmagine::Accettabile(QImageReader &lettore)
{
    // The content decides, not the name: a PNG called «s7.jpg» is a PNG.
    lettore.setDecideFormatFromContent(true);
    if (lettore.format() != "jpeg")
        return false;
    const QSize lato = lettore.size();
    return lato.isValid() && !lato.isEmpty() && lato.width() <= LatoMassimo && lato.height() <= LatoMassimo;
}
