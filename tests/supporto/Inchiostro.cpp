#include "Inchiostro.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

namespace {
bool DiColore(QRgb p, const QColor &c)
{
    // How far the pixel goes towards c from the grey of the same brightness:
    // its channels' distance from their mean, measured along c's own.
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    const int m = (r + g + b) / 3;
    const int cr = c.red(), cg = c.green(), cb = c.blue();
    const int cm = (cr + cg + cb) / 3;
    const int lungo = (r - m) * (cr - cm) + (g - m) * (cg - cm) + (b - m) * (cb - cm);
    const int norma = (cr - cm) * (cr - cm) + (cg - cm) * (cg - cm) + (cb - cm) * (cb - cm);
    return norma > 0 && lungo * 4 > norma; // a quarter of the way at least
}
}

QList<QRect> Inchiostro::Righe(const QImage &origine, const QColor &colore)
{
    const QImage immagine = origine.convertToFormat(QImage::Format_RGB32);
    // Each row with ink, and how far left and right its ink reaches.
    QList<QRect> bande;
    for (int y = 0; y < immagine.height(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(immagine.constScanLine(y));
        int sinistra = -1, destra = -1;
        for (int x = 0; x < immagine.width(); ++x)
            if (DiColore(riga[x], colore)) {
                if (sinistra < 0)
                    sinistra = x;
                destra = x;
            }
        if (sinistra < 0)
            continue;
        const QRect questa(sinistra, y, destra - sinistra + 1, 1);
        if (!bande.isEmpty() && bande.last().bottom() == y - 1)
            bande.last() = bande.last().united(questa);
        else
            bande << questa;
    }
    // Low bands join the line below them (the last one the line above).
    int piuAlta = 0;
    for (const QRect &b : bande)
        piuAlta = qMax(piuAlta, b.height());
    for (qsizetype i = 0; i < bande.size();) {
        if (bande.size() > 1 && bande[i].height() * 2 < piuAlta) {
            const qsizetype con = i + 1 < bande.size() ? i + 1 : i - 1;
            bande[con] = bande[con].united(bande[i]);
            bande.removeAt(i);
            i = 0;
            continue;
        }
        ++i;
    }
    return bande;
}

QList<QRect> Inchiostro::RigheDi(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole ruolo : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        p.setColor(ruolo, colore);
    const QPalette prima = w->palette();
    w->setPalette(p);
    // A button with the focus frames itself in the caption's colour.
    const bool fuoco = w->hasFocus();
    if (fuoco)
        w->clearFocus();
    // Drawn over plain grey, not over the window's background, whose colour
    // could lean towards the ink's.
    QImage immagine(w->size(), QImage::Format_RGB32);
    immagine.fill(QColor(128, 128, 128));
    w->render(&immagine, QPoint(), QRegion(), QWidget::DrawChildren);
    if (fuoco)
        w->setFocus();
    w->setPalette(prima);
    return Righe(immagine, colore);
}
