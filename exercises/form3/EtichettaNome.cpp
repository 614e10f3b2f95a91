#include "exercises/form3/EtichettaNome.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {
// Blank pixels kept between the text and the border on either side.
constexpr int kAria = 4;
// The steps in which the size is lowered.
constexpr double kPasso = 0.25;

double Larghezza(const QFont &f, const QString &testo)
{
    const QFontMetricsF fm(f);
    // Bold glyphs can reach past their advance; count whichever is wider.
    return qMax(fm.horizontalAdvance(testo), fm.boundingRect(testo).width());
}

QFont ConPunti(QFont f, double punti)
{
    f.setPointSizeF(punti);
    return f;
}
}

EtichettaNome::EtichettaNome(const QRect &dove, QWidget *parent)
    : EtichettaBianca(dove, parent)
    , m_carattere(font())
{
}

void EtichettaNome::ImpostaNome(const QString &nome)
{
    setText(nome);
    Adatta();
}

int EtichettaNome::LarghezzaUtile() const { return contentsRect().width() - 2 * kAria; }

void EtichettaNome::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Adatta();
}

void EtichettaNome::Adatta()
{
    const double utile = LarghezzaUtile();
    const QString testo = text();
    if (utile <= 0 || testo.isEmpty() || Larghezza(m_carattere, testo) <= utile) {
        setFont(m_carattere);
        return;
    }
    // A first guess in proportion, then the size is set by measuring, since
    // hinted widths do not shrink exactly in step with the size.
    const double disegno = m_carattere.pointSizeF();
    double punti = qFloor(disegno * utile / Larghezza(m_carattere, testo) / kPasso) * kPasso;
    punti = qBound(kPasso, punti, disegno - kPasso);
    while (punti > kPasso && Larghezza(ConPunti(m_carattere, punti), testo) > utile)
        punti -= kPasso;
    while (punti + kPasso < disegno && Larghezza(ConPunti(m_carattere, punti + kPasso), testo) <= utile)
        punti += kPasso;
    setFont(ConPunti(m_carattere, punti));
}
