#include "frame/RiquadroImmagine.h"

#include "core/FileContenuto.h"
#include "core/IntestazioneImmagine.h"
#include "frame/AccessibileImmagine.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

RiquadroImmagine::RiquadroImmagine(QWidget *parent)
    : QWidget(parent)
{
    AccessibileImmagine::Registra();
}

void RiquadroImmagine::Carica(const QString &percorso, const QString &nome)
{
    m_percorso = percorso;
    m_nome = nome.isEmpty() ? QFileInfo(percorso).fileName() : nome;
    Decodifica();
    // A screen reader is told the note that shows in place of a picture, and
    // nothing about a picture that shows: its file's name may be the answer.
    setAccessibleDescription(Avviso().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    update();
}

QString RiquadroImmagine::Avviso() const
{
    switch (m_stato) {
    case Stato::Mancante:
        return QStringLiteral("Immagine mancante\n%1").arg(m_nome);
    case Stato::Illeggibile:
        return QStringLiteral("Immagine illeggibile\n%1").arg(m_nome);
    case Stato::Vuoto:
    case Stato::Mostrata:
        break;
    }
    return QString();
}

QSize RiquadroImmagine::PixelMostrati() const
{
    const qreal rapporto = devicePixelRatioF();
    return QSize(qRound(width() * rapporto), qRound(height() * rapporto));
}

void RiquadroImmagine::Decodifica()
{
    m_pixmap = QPixmap();
    m_pixelChiesti = PixelMostrati();
    if (m_percorso.isEmpty()) {
        m_stato = Stato::Vuoto;
        return;
    }
    // Read through FileContenuto, so that a FIFO or a device in place of a
    // picture can neither block the screen nor be read without end.
    const FileContenuto file = FileContenuto::Leggi(m_percorso, IntestazioneImmagine::LimiteByte);
    if (!file.Letto()) {
        m_stato = file.Stato() == FileContenuto::Esito::Mancante ? Stato::Mancante : Stato::Illeggibile;
        return;
    }
    QByteArray dati = file.Dati();
    QBuffer sorgente(&dati);
    sorgente.open(QIODevice::ReadOnly);
    QImageReader lettore(&sorgente);
    if (!IntestazioneImmagine::Accettabile(lettore)) {
        m_stato = Stato::Illeggibile;
        return;
    }
    if (!m_pixelChiesti.isEmpty())
        lettore.setScaledSize(m_pixelChiesti); // stretched: the box's shape, not the file's
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        m_stato = Stato::Illeggibile;
        return;
    }
    m_pixmap = QPixmap::fromImage(immagine);
    m_pixmap.setDevicePixelRatio(devicePixelRatioF());
    m_stato = Stato::Mostrata;
}

void RiquadroImmagine::paintEvent(QPaintEvent *)
{
    // Decoded for another size or pixel density (the window moved to another
    // screen, say): decode again for this one.
    if (m_stato == Stato::Mostrata && m_pixelChiesti != PixelMostrati())
        Decodifica();

    QPainter p(this);
    if (m_stato == Stato::Mostrata) {
        // At its own size: it was decoded for the box's screen pixels, and
        // a box of 267 points is a fraction of a pixel more or less than
        // the rounded pixmap at a factor like 1.903, a scale Qt 6.8 carries
        // out, doubling or dropping a column of the stripes.
        p.drawPixmap(QPointF(0, 0), m_pixmap);
        return;
    }
    if (m_stato == Stato::Vuoto)
        return;
    p.fillRect(rect(), QColor(245, 245, 240));
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPointSizeF(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, Avviso());
}
