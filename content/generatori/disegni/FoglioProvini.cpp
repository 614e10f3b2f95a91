/*
 * Lays out the whole catalogue as one image for checking by eye. Componi first collects a name, a
 * note and the encoded JPEG of every picture, then decodes those bytes again while drawing the
 * grid, so compression artefacts show up too. Pictures from the first two lists carry a measured
 * area ratio as their note, those from the third their fraction.
 */
#include "FoglioProvini.h"

#include "Catalogo.h"
#include "Scrittore.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace {

struct Provino
{
    QString Nome;
    QString Nota;
    QByteArray Jpeg;
};

} // namespace

double FoglioProvini::Rapporto(const QVector<double> &aree)
{
    // The list must not be empty, as both iterators are dereferenced. A part with no pixels gives
    // 0.0, a value that no real ratio can take, since those are at least 1.
    const auto [minimo, massimo] = std::minmax_element(aree.begin(), aree.end());
    return *minimo > 0 ? *massimo / *minimo : 0.0;
}

QImage FoglioProvini::Componi()
{
    QVector<Provino> provini;
    const QVector<Figura> uguali = Catalogo::Uguali();
    const QVector<Figura> diverse = Catalogo::Diverse();
    const QVector<Figura> disegni = Catalogo::Disegni();
    auto nota = [](const Figura &f) {
        return QStringLiteral("%1 parti, %2").arg(f.Taglio.Celle.size()).arg(Rapporto(f.Aree(540)), 0, 'f', 2);
    };
    for (int i = 0; i < uguali.size(); ++i)
        provini << Provino{QStringLiteral("s%1").arg(i + 1), nota(uguali.at(i)), Scrittore::Jpeg(uguali.at(i))};
    for (int i = 0; i < diverse.size(); ++i)
        provini << Provino{QStringLiteral("n%1").arg(i + 1), nota(diverse.at(i)), Scrittore::Jpeg(diverse.at(i))};
    for (int i = 0; i < disegni.size(); ++i) {
        const Figura &f = disegni.at(i);
        provini << Provino{QString::number(i + 1), QStringLiteral("%1/%2").arg(f.Numeratore).arg(f.Denominatore),
                           Scrittore::Jpeg(f)};
    }

    const int colonne = 10, miniatura = 200, didascalia = 26, bordo = 8;
    // Rounds up so that a last, partly filled row still gets its space: 41 pictures need (41 + 9)
    // / 10 = 5 rows.
    const int righe = (int(provini.size()) + colonne - 1) / colonne;
    QImage foglio(colonne * (miniatura + bordo) + bordo, righe * (miniatura + didascalia + bordo) + bordo,
                  QImage::Format_RGB32);
    foglio.fill(QColor(200, 200, 200));
    QPainter p(&foglio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setPixelSize(15);
    p.setFont(carattere);
    for (int k = 0; k < provini.size(); ++k) {
        // Picture k = 23 falls in column 3 of row 2, at x = 8 + 3 * 208 = 632 and y = 8 + 2 * 234
        // = 476.
        const int x = bordo + (k % colonne) * (miniatura + bordo);
        const int y = bordo + (k / colonne) * (miniatura + didascalia + bordo);
        const QImage img = QImage::fromData(provini.at(k).Jpeg, "jpeg");
        p.drawImage(QRect(x, y, miniatura, miniatura), img);
        p.fillRect(QRect(x, y + miniatura, miniatura, didascalia), Qt::white);
        p.setPen(Qt::black);
        p.drawText(QRect(x + 4, y + miniatura, miniatura - 8, didascalia), Qt::AlignVCenter | Qt::AlignLeft,
                   provini.at(k).Nome);
        p.drawText(QRect(x + 4, y + miniatura, miniatura - 8, didascalia), Qt::AlignVCenter | Qt::AlignRight,
                   provini.at(k).Nota);
    }
    p.end();
    return foglio;
}
