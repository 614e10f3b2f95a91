#pragma once

#include "core/FonteCasuale.h"
#include "core/GeneratoreCasuale.h"

#include <QQueue>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

// A random source that answers scripted draws first, then seeded ones, so a
// test can choose the exact question and still run on past the script. Each
// scripted answer says which draw it is for, Estrai(k, b): a draw asked with
// another range fails the running test, since the program would then be
// drawing something other than what the test means to script (or in another
// order).
class FonteCopione : public FonteCasuale
{
public:
    explicit FonteCopione(std::uint64_t seme = 12345)
        : m_riserva(seme)
    {
    }

    // The next draw is Estrai(k, b) and returns "risultato".
    void AccodaEstrai(int k, int b, int risultato)
    {
        if (k < 1 || risultato < b || risultato > b + k - 1)
            Scarto(QStringLiteral("the script answers %1 to Estrai(%2, %3), outside its range")
                       .arg(risultato)
                       .arg(k)
                       .arg(b));
        m_copione.enqueue({k, b, risultato});
    }

    // Like AccodaEstrai, but for a draw that comes before every one scripted
    // so far: the bench's own draws (the menu's background), which the test's
    // script does not name.
    void AnteponiEstrai(int k, int b, int risultato)
    {
        AccodaEstrai(k, b, risultato);
        m_copione.prepend(m_copione.takeLast());
    }

    // The next unscripted draw reads this value of u, whatever its range:
    // for the tests of the draw's own arithmetic.
    void Accoda(double u) { m_grezzi.enqueue(u); }

    // From now on every unscripted draw reads this value of u, as a source
    // stuck on one value would.
    void Blocca(double u) { m_bloccata = u; }

    int Estrai(int k, int b) override
    {
        ++Estrazioni;
        if (Osservatore)
            Osservatore(QStringLiteral("estrazione"));
        if (m_copione.isEmpty())
            return FonteCasuale::Estrai(k, b);
        const Risposta r = m_copione.dequeue();
        if (r.k != k || r.b != b)
            Scarto(QStringLiteral("draw %1 is Estrai(%2, %3), the script answers Estrai(%4, %5) = %6")
                       .arg(Estrazioni)
                       .arg(k)
                       .arg(b)
                       .arg(r.k)
                       .arg(r.b)
                       .arg(r.risultato));
        // Even a wrong script gives a value the program can take.
        return qBound(b, r.risultato, b + qMax(k, 1) - 1);
    }

    double u() override
    {
        if (!m_grezzi.isEmpty())
            return m_grezzi.dequeue();
        return m_bloccata ? *m_bloccata : m_riserva.u();
    }
    void SeminaDallOrologio() override
    {
        ++Semine;
        if (Osservatore)
            Osservatore(QStringLiteral("seme"));
    }
    // Restarts the seeded values that follow the script from this seed.
    void Semina(std::uint64_t seme) { m_riserva.Semina(seme); }

    bool CopioneFinito() const { return m_copione.isEmpty() && m_grezzi.isEmpty(); }

    int Estrazioni = 0;
    int Semine = 0;
    // Every draw that did not match its scripted answer, in words.
    QStringList Scarti;
    // Off only in the test of this bench, which reads Scarti instead.
    bool FallisceIlTest = true;
    // Told "estrazione" at every draw and "seme" at every seeding, as they
    // happen: for the tests that follow the order of a screen's steps.
    std::function<void(const QString &)> Osservatore;

private:
    struct Risposta
    {
        int k;
        int b;
        int risultato;
    };

    void Scarto(const QString &perche)
    {
        Scarti << perche;
        if (FallisceIlTest)
            QTest::qFail(qPrintable(perche), __FILE__, __LINE__);
    }

    QQueue<Risposta> m_copione;
    QQueue<double> m_grezzi;
    std::optional<double> m_bloccata;
    GeneratoreCasuale m_riserva;
};
