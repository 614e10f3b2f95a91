#include "core/GeneratoreCasuale.h"

#include <QTest>
#include <QVector>

#include <chrono>

// The real random source: repeatable from one clock reading, uniform over a
// small range, and seeded from the system's clock unless given another.
class TestGeneratoreCasuale : public QObject
{
    Q_OBJECT
private slots:
    void generatoreRipetibile();
    void orologioDiSistema();
};

void TestGeneratoreCasuale::generatoreRipetibile()
{
    GeneratoreCasuale a(42), b(42);
    std::uint64_t orologio = 7;
    a.ImpostaOrologio([&] { return orologio; });
    b.ImpostaOrologio([&] { return orologio; });
    a.SeminaDallOrologio();
    b.SeminaDallOrologio();
    for (int i = 0; i < 1000; ++i) {
        const double x = a.u();
        QCOMPARE(x, b.u());
        QVERIFY(x >= 0.0 && x < 1.0);
    }
    // Over many draws every value of a small range comes up.
    QVector<int> visti(35);
    for (int i = 0; i < 5000; ++i)
        ++visti[a.Estrai(35, 1) - 1];
    for (int v : visti)
        QVERIFY(v > 0);
}

namespace {
// Until the steady clock reads a later time than it did on entry.
void AttendiCheIlTempoPassi()
{
    const auto prima = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() == prima) {
    }
}

QVector<double> PrimiValori(GeneratoreCasuale &g)
{
    QVector<double> valori;
    for (int i = 0; i < 4; ++i)
        valori << g.u();
    return valori;
}
}

// Two seedings from the system's clock at two moments start two different
// sequences: two starts of the program on the same PC draw differently.
// A clock given and then taken back leaves the system's again.
void TestGeneratoreCasuale::orologioDiSistema()
{
    const std::uint64_t prima = GeneratoreCasuale::LetturaOrologio();
    AttendiCheIlTempoPassi();
    QVERIFY(GeneratoreCasuale::LetturaOrologio() != prima);

    GeneratoreCasuale a, b;
    b.ImpostaOrologio([] { return std::uint64_t(1); });
    b.ImpostaOrologio({});
    a.SeminaDallOrologio();
    AttendiCheIlTempoPassi();
    b.SeminaDallOrologio();
    QVERIFY(PrimiValori(a) != PrimiValori(b));
}

QTEST_APPLESS_MAIN(TestGeneratoreCasuale)
#include "TestGeneratoreCasuale.moc"
