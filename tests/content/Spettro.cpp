/*
 * Sums the power of overlapping, tapered windows of a sound into one spectrum and measures that
 * sum. The constructor does all the transforming, passing each block through Fft in place; the
 * const methods only read m_potenza and turn a bin into a frequency through m_hzPerBin. Each
 * result is divided by a total or a length, so the number of windows cancels out.
 */
#include "Spettro.h"

#include <cmath>
#include <complex>

namespace {

constexpr int Finestra = 4096;
constexpr int Passo = 1024;
constexpr double PiGreco = 3.14159265358979323846;

// In-place radix-2 transform: a.size() must be a power of two, and the result is not scaled by it.
void Fft(std::vector<std::complex<double>> &a)
{
    const std::size_t n = a.size();
    // Reorders by reversed index bits: j follows i as its mirror, and i < j swaps each pair once.
    // With n = 8, i = 1 gives j = 4.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t lunghezza = 2; lunghezza <= n; lunghezza <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * PiGreco / double(lunghezza));
        for (std::size_t i = 0; i < n; i += lunghezza) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < lunghezza / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + lunghezza / 2] * wk;
                a[i + k] = u + v;
                a[i + k + lunghezza / 2] = u - v;
                wk *= w;
            }
        }
    }
}

} // namespace

Spettro::Spettro(const std::vector<qint16> &campioni, int campioniAlSecondo)
    : m_potenza(Finestra / 2, 0.0)
    , m_hzPerBin(double(campioniAlSecondo) / Finestra)
{
    std::vector<std::complex<double>> blocco(Finestra);
    for (std::size_t inizio = 0; inizio < campioni.size(); inizio += Passo) {
        for (int i = 0; i < Finestra; ++i) {
            const std::size_t k = inizio + std::size_t(i);
            const double hann = 0.5 - 0.5 * std::cos(2.0 * PiGreco * i / (Finestra - 1));
            blocco[std::size_t(i)] = k < campioni.size() ? hann * campioni[k] / 32768.0 : 0.0;
        }
        Fft(blocco);
        for (int i = 0; i < Finestra / 2; ++i)
            m_potenza[std::size_t(i)] += std::norm(blocco[std::size_t(i)]);
    }
}

std::vector<double> Spettro::ProfiloSemitoni(int da, int a) const
{
    std::vector<double> profilo(std::size_t(a - da + 1), 0.0);
    // Bin 0 is left out because log2(0) is not finite. At 22050 Hz bin 82 is about 441.4 Hz, note
    // 69.06, so it lands in band 69 - da.
    for (std::size_t i = 1; i < m_potenza.size(); ++i) {
        const double nota = 69.0 + 12.0 * std::log2(double(i) * m_hzPerBin / 440.0);
        const long banda = std::lround(nota) - da;
        if (banda >= 0 && banda < long(profilo.size()))
            profilo[std::size_t(banda)] += m_potenza[i];
    }
    double norma = 0.0;
    for (double p : profilo)
        norma += p * p;
    norma = std::sqrt(norma);
    // A silent sound keeps its all-zero profile instead of dividing by zero.
    if (norma > 0.0)
        for (double &p : profilo)
            p /= norma;
    return profilo;
}

double Spettro::Baricentro() const
{
    double somma = 0.0, pesata = 0.0;
    for (std::size_t i = 0; i < m_potenza.size(); ++i) {
        somma += m_potenza[i];
        pesata += m_potenza[i] * double(i) * m_hzPerBin;
    }
    return somma > 0.0 ? pesata / somma : 0.0;
}

double Spettro::QuotaSopra(double hz) const
{
    double somma = 0.0, sopra = 0.0;
    for (std::size_t i = 0; i < m_potenza.size(); ++i) {
        somma += m_potenza[i];
        if (double(i) * m_hzPerBin > hz)
            sopra += m_potenza[i];
    }
    return somma > 0.0 ? sopra / somma : 0.0;
}
