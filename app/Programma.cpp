#include "app/Programma.h"

#include "app/AllaPrimaPittura.h"
#include "app/Esercizi.h"
#include "app/Navigatore.h"
#include "app/RiscaldaSchermi.h"
#include "app/SeguiSchermo.h"
#include "core/AccessibilitaSempre.h"
#include "core/GeneratoreCasuale.h"
#include "core/Punteggio.h"
#include "core/RiproduttoreDifferito.h"
#include "core/Suoni.h"
#include "frame/AttivazioneTardiva.h"
#include "frame/CacheDisegni.h"
#include "frame/Caratteri.h"
#include "frame/DialoghiQt.h"
#include "frame/GuardiaTasti.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

struct Programma::Parti
{
    Parti(const QString &cartella, GeneratoreCasuale::Orologio orologio)
        : riproduttore(Suoni::Percorsi(cartella),
                       QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("spartelle_suono")))
        , suoni(caso, riproduttore, cartella)
        , ambiente{caso, punteggio, suoni, dialoghi, cartella}
        , navigatore(ambiente, Esercizi(), [] { QCoreApplication::exit(0); })
        , riscalda(ambiente, Esercizi())
    {
        // Every start draws other questions, title and menu colours.
        caso.ImpostaOrologio(std::move(orologio));
        caso.SeminaDallOrologio();
    }

    GeneratoreCasuale caso;
    Punteggio punteggio;
    RiproduttoreDifferito riproduttore;
    Suoni suoni;
    DialoghiQt dialoghi;
    Ambiente ambiente;
    Navigatore navigatore;
    RiscaldaSchermi riscalda;
    std::unique_ptr<SeguiSchermo> segui;
};

Programma::Programma(const QString &cartellaContenuti, GeneratoreCasuale::Orologio orologio)
    : m(std::make_unique<Parti>(cartellaContenuti, std::move(orologio)))
{
}

Programma::~Programma() = default;

void Programma::Avvia()
{
    QWidget *titolo = m->navigatore.Avvia();
    // The exercise screens are made ready for their first entry, and then
    // the sounds loaded, while the child looks at the title screen: one
    // after the other, so that the peak memory of the start is the larger
    // of the two and not their sum. (A sound asked for sooner loads them
    // itself.)
    new AllaPrimaPittura(titolo, [this] { m->riscalda.Avvia([this] { m->riproduttore.Prepara(); }); });
}

void Programma::SeguiLoSchermo()
{
    m->segui = std::make_unique<SeguiSchermo>([this] { m->navigatore.Riadatta(); });
}

void Programma::PreparaAmbiente()
{
    // Qt on Linux asks once, as it starts, whether a screen reader is
    // running, and never again: a program started before the reader would
    // stay out of its sight for the whole run. Set here rather than in a
    // launcher, it reaches every way of starting the program (the menu
    // entry, the path, the build tree). A value already given is left as
    // it is; elsewhere than on Linux Qt does not read it.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void Programma::PreparaApplicazione()
{
    // From the first key on: a key held down acts once.
    GuardiaTasti::Installa();
    // Before the first window: a screen reader hears it even when Qt's link
    // to it comes up late.
    AttivazioneTardiva::Installa();
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // Every other text too (message boxes, the menu bar) in the program's
    // font instead of the desktop's, which also drops the desktop's fonts
    // for particular kinds of control.
    QApplication::setFont(Caratteri::Comune());
    CacheDisegni::Limita();

    auto *traduttore = new QTranslator(qApp);
    if (traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduttore);
    else
        delete traduttore;
}
