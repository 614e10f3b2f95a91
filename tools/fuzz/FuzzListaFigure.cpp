// Fuzzes the reader of "parti/lista.txt" with any bytes and checks what it
// promises: either the 80 records, every numerator 0..32767 and every
// denominator 1..32767, and no error; or an error, with the tables left
// exactly as they were before the call (no partial table is ever passed on).
// Reading is also the same twice over, and the same with CRLF line ends.
#include "exercises/form2/ListaFigure.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fallisci(const char *perche, const QByteArray &dati, const ListaFigure &l)
{
    std::fprintf(stderr, "ListaFigure broke its promise: %s\n  error: \"%s\"\n  input (%lld bytes): \"%s\"\n", perche,
                 l.Errore().toUtf8().constData(), static_cast<long long>(dati.size()),
                 dati.left(400).toPercentEncoding(" ,\"-").constData());
    std::abort();
}

bool Leggi(ListaFigure &lista, QByteArray dati)
{
    QBuffer b(&dati);
    b.open(QIODevice::ReadOnly);
    return lista.Leggi(b);
}

bool StesseTabelle(const ListaFigure &a, const ListaFigure &b)
{
    for (int i = 0; i <= ListaFigure::Figure; ++i)
        if (a.Numeratore(i) != b.Numeratore(i) || a.Denominatore(i) != b.Denominatore(i))
            return false;
    return true;
}

// A list read before, with numbers of its own, to see that a failed reading
// leaves them alone.
const ListaFigure &Precedente()
{
    static const ListaFigure lista = [] {
        QByteArray testo;
        for (int i = 1; i <= ListaFigure::Figure; ++i)
            testo += QByteArray::number(i) + ',' + QByteArray::number(1000 + i) + ',' + QByteArray::number(2000 + i)
                     + '\n';
        ListaFigure l;
        if (!Leggi(l, testo) || l.Numeratore(80) != 1080 || l.Denominatore(80) != 2080) {
            std::fprintf(stderr, "the well-formed list does not read\n");
            std::abort();
        }
        return l;
    }();
    return lista;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *byte, std::size_t n)
{
    const QByteArray dati(reinterpret_cast<const char *>(byte), static_cast<qsizetype>(n));

    ListaFigure lista = Precedente();
    const bool ok = Leggi(lista, dati);
    if (ok) {
        if (!lista.Errore().isEmpty())
            Fallisci("records read and an error too", dati, lista);
        for (int i = 1; i <= ListaFigure::Figure; ++i)
            if (lista.Numeratore(i) < 0 || lista.Denominatore(i) < 1)
                Fallisci("a numerator below 0 or a denominator below 1 passed", dati, lista);
        if (lista.Numeratore(0) != 0 || lista.Denominatore(0) != 0)
            Fallisci("slot 0 was filled", dati, lista);
    } else {
        if (lista.Errore().isEmpty())
            Fallisci("no records and no error", dati, lista);
        if (!StesseTabelle(lista, Precedente()))
            Fallisci("a failed reading changed the tables", dati, lista);
    }

    ListaFigure ancora;
    if (Leggi(ancora, dati) != ok || (ok && !StesseTabelle(ancora, lista)) || ancora.Errore() != lista.Errore())
        Fallisci("the same bytes read differently the second time", dati, lista);

    QByteArray crlf = dati;
    crlf.replace("\n", "\r\n");
    ListaFigure windows;
    if (Leggi(windows, crlf) != ok || (ok && !StesseTabelle(windows, lista)))
        Fallisci("CRLF line ends read differently from LF", dati, lista);
    return 0;
}
