/*
 * Segments a picture entirely in the constructor: pixels are marked dark or not, a flood fill
 * gathers the light ones into regions, the regions become parts or outside, and growth ring by
 * ring hands out the pixels left over before the areas are counted. Pixels are addressed
 * throughout by one flat index, i = y * w + x. Rapporto and Descrivi only read the finished Parti,
 * so they need no further call first.
 */
#include "AnalisiParti.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

int Luma(QRgb p) { return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000; }

} // namespace

AnalisiParti::AnalisiParti(const QImage &immagine)
{
    // RGB32 gives four bytes a pixel, so that a scan line can be read as an array of QRgb.
    const QImage img = immagine.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // An empty image leaves no parts and FuoriTrovato false.
    if (w == 0 || h == 0)
        return;
    const int n = w * h;
    auto pixel = [&](int i) { return reinterpret_cast<const QRgb *>(img.constScanLine(i / w))[i % w]; };

    std::vector<char> scuro(n);
    for (int i = 0; i < n; ++i)
        scuro[i] = Luma(pixel(i)) < SogliaScuro;

    // Regions of pixels that are not dark.
    constexpr int Nessuna = -1;
    std::vector<int> regione(n, Nessuna);
    struct Info
    {
        qint64 Pixel = 0;
        bool Bordo = false;
        qint64 R = 0, G = 0, B = 0;
    };
    std::vector<Info> info;
    std::vector<int> coda;
    coda.reserve(n);
    for (int s = 0; s < n; ++s) {
        if (scuro[s] || regione[s] != Nessuna)
            continue;
        const int id = int(info.size());
        info.push_back(Info());
        Info &r = info.back();
        coda.clear();
        coda.push_back(s);
        regione[s] = id;
        // The queue is walked by index because it grows inside the loop. A pixel gets its region
        // number when it is pushed, so none enters twice.
        for (size_t k = 0; k < coda.size(); ++k) {
            const int i = coda[k];
            const int x = i % w, y = i / w;
            const QRgb p = pixel(i);
            ++r.Pixel;
            r.R += qRed(p);
            r.G += qGreen(p);
            r.B += qBlue(p);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                r.Bordo = true;
            const int vicini[4] = {x > 0 ? i - 1 : -1, x < w - 1 ? i + 1 : -1, y > 0 ? i - w : -1,
                                   y < h - 1 ? i + w : -1};
            for (int v : vicini) {
                if (v >= 0 && !scuro[v] && regione[v] == Nessuna) {
                    regione[v] = id;
                    coda.push_back(v);
                }
            }
        }
    }

    // Label 0 is the outside; parts are 1, 2, ...; specks are left unlabelled
    // like the lines.
    std::vector<int> etichettaDi(info.size(), Nessuna);
    // The border test comes first, so even a speck on the edge is outside, and several edge
    // regions share label 0. Label k belongs to Parti[k - 1].
    for (size_t r = 0; r < info.size(); ++r) {
        if (info[r].Bordo) {
            etichettaDi[r] = 0;
            FuoriTrovato = true;
        } else if (info[r].Pixel >= MinimoParte) {
            etichettaDi[r] = int(Parti.size()) + 1;
            Parte p;
            p.Colore = QColor(int(info[r].R / info[r].Pixel), int(info[r].G / info[r].Pixel),
                              int(info[r].B / info[r].Pixel));
            Parti << p;
        }
    }

    // Share out the lines and specks: grow every labelled region one pixel
    // ring at a time into the unlabelled pixels. A pixel that two regions
    // reach in the same ring goes to one or the other by a checkerboard, so
    // that the middle of a line an odd number of pixels wide is split fairly.
    std::vector<int> etichetta(n, Nessuna);
    std::vector<int> fronte, nuovi;
    std::vector<char> inCoda(n, 0);
    for (int i = 0; i < n; ++i) {
        if (regione[i] != Nessuna && etichettaDi[regione[i]] != Nessuna) {
            etichetta[i] = etichettaDi[regione[i]];
            fronte.push_back(i);
        }
    }
    auto vicini = [&](int i, int v[4]) {
        const int x = i % w, y = i / w;
        v[0] = x > 0 ? i - 1 : -1;
        v[1] = x < w - 1 ? i + 1 : -1;
        v[2] = y > 0 ? i - w : -1;
        v[3] = y < h - 1 ? i + w : -1;
    };
    while (!fronte.empty()) {
        nuovi.clear();
        for (int i : fronte) {
            int v[4];
            vicini(i, v);
            for (int j : v) {
                // inCoda keeps a pixel that touches two front pixels from entering the ring twice.
                if (j >= 0 && etichetta[j] == Nessuna && !inCoda[j]) {
                    inCoda[j] = 1;
                    nuovi.push_back(j);
                }
            }
        }
        // The choices are stored apart and written only when the whole ring is decided; otherwise
        // a pixel would see labels given in its own ring, and the result would depend on the
        // visiting order.
        std::vector<int> scelte(nuovi.size());
        for (size_t k = 0; k < nuovi.size(); ++k) {
            const int i = nuovi[k];
            int v[4], candidati[4], quanti = 0;
            vicini(i, v);
            for (int j : v) {
                if (j < 0 || etichetta[j] == Nessuna)
                    continue;
                bool nuovo = true;
                for (int c = 0; c < quanti; ++c)
                    nuovo = nuovo && candidati[c] != etichetta[j];
                if (nuovo)
                    candidati[quanti++] = etichetta[j];
            }
            // At most four: sorted by hand, since gcc 12 sees std::sort's
            // insertion pass run past so short an array (it cannot).
            for (int a = 1; a < quanti; ++a)
                for (int c = a; c > 0 && candidati[c - 1] > candidati[c]; --c)
                    std::swap(candidati[c - 1], candidati[c]);
            // quanti is at least 1, since a labelled front pixel reached this one. With candidates
            // 0 and 2, pixel (3, 4) gives 7 % 2 = 1 and takes label 2, while (4, 4) gives 0 and
            // takes label 0.
            scelte[k] = candidati[((i % w) + (i / w)) % quanti];
        }
        for (size_t k = 0; k < nuovi.size(); ++k)
            etichetta[nuovi[k]] = scelte[k];
        fronte.swap(nuovi);
    }
    // Counts a part's own pixels and its share of the lines together; label 0 and unlabelled
    // pixels are passed over.
    for (int i = 0; i < n; ++i)
        if (etichetta[i] > 0)
            ++Parti[etichetta[i] - 1].Area;
}

// No parts gives 0.0, a single part 1.0. The smallest area cannot be zero, as a part starts with
// at least MinimoParte pixels of its own.
double AnalisiParti::Rapporto() const
{
    if (Parti.isEmpty())
        return 0.0;
    const auto [minimo, massimo] = std::minmax_element(Parti.begin(), Parti.end(),
                                                       [](const Parte &a, const Parte &b) { return a.Area < b.Area; });
    return double(massimo->Area) / double(minimo->Area);
}

// Adds up how far the three channels are from 255: grey 205 gives exactly 150 and does not count,
// grey 204 gives 153 and does.
bool AnalisiParti::Colorata(const QColor &c) { return 765 - (c.red() + c.green() + c.blue()) > 150; }

QString AnalisiParti::Descrivi() const
{
    QStringList voci;
    for (const Parte &p : Parti)
        voci << QStringLiteral("%1 px %2").arg(p.Area).arg(p.Colore.name());
    return QStringLiteral("%1 parts (ratio %2): %3")
        .arg(Parti.size())
        .arg(Rapporto(), 0, 'f', 3)
        .arg(voci.join(QStringLiteral(", ")));
}
