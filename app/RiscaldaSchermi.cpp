#include "app/RiscaldaSchermi.h"

#include "core/Twips.h"
#include "frame/FormEsercizio.h"

#include <QBuffer>
#include <QImageReader>
#include <QTimer>

#include <memory>
#include <utility>

RiscaldaSchermi::RiscaldaSchermi(Ambiente &ambiente, std::vector<Navigatore::Fabbrica> fabbriche, QObject *parent)
    : QObject(parent)
    , m_ambiente(ambiente)
    , m_fabbriche(std::move(fabbriche))
{
}

void RiscaldaSchermi::Avvia(std::function<void()> poi)
{
    m_poi = std::move(poi);
    QTimer::singleShot(0, this, &RiscaldaSchermi::Passo);
}

void RiscaldaSchermi::Passo()
{
    if (Finito())
        return;
    if (m_prossimo == 0) {
        // Every control lies within the designed area: that is all there is to draw.
        m_tela = QImage(Twips::AreaDisegnata(), QImage::Format_ARGB32_Premultiplied);
        // The JPEG reader is a plugin: asking it about nothing loads it.
        QBuffer niente;
        QImageReader(&niente, "jpeg").canRead();
    }
    {
        std::unique_ptr<FormEsercizio> schermo(m_fabbriche[m_prossimo](m_ambiente));
        schermo->resize(m_tela.size());
        schermo->render(&m_tela);
    }
    ++m_prossimo;
    if (!Finito()) {
        QTimer::singleShot(0, this, &RiscaldaSchermi::Passo);
        return;
    }
    m_tela = QImage();
    if (m_poi)
        QTimer::singleShot(0, this, std::exchange(m_poi, {}));
}
