/*
 * Reads the command line into a result object: start the program, print a text and leave, or
 * report an error. Leggi parses once and then tests the outcomes in a fixed order: parse errors,
 * help, version, stray arguments, and last the enlarged view. Nothing is printed here; the texts
 * are stored in the result for the caller to show. Every error message passes through Riga, which
 * adds the program's name and keeps it to one line.
 */
#include "app/RigaComando.h"

#include "core/Ingrandimento.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {
const QString Nome = QStringLiteral("le-spartelle");

// The options of QGuiApplication and QApplication, which Qt reads and
// takes off the command line itself: with a value, and without.
const QStringList OpzioniQtConValore{
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "display",  "geometry",           "style",         "stylesheet", "session",         "name",        "title",
    "visual",   "qmljsdebugger"};
// Qt's options are listed so that the parser accepts them; one left out of both lists would be
// refused as unknown.
const QStringList OpzioniQtSenzaValore{"reverse", "widgetcount", "sync", "nograb", "dograb", "qwindowalwaysontop"};

// Where the guide is: Windows has no manual pages, the guide has its entry
// in the Start menu.
#ifdef Q_OS_WIN
constexpr const char *PiuNotizie = "menu Start, Le spartelle, Guida per gli insegnanti\n";
#else
constexpr const char *PiuNotizie = "man le-spartelle\n";
#endif

// One line, whatever the argument quoted in it holds.
QString Riga(QString testo)
{
    // A newline inside a quoted argument becomes a replacement character; the one that ends the
    // message is added afterwards.
    for (QChar &c : testo)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return Nome + QStringLiteral(": ") + testo + QLatin1Char('\n');
}
} // namespace

QString RigaComando::Aiuto()
{
    return QStringLiteral("Uso: le-spartelle [OPZIONE]\n"
                          "Esercitazioni sulle frazioni per la scuola primaria.\n"
                          "\n"
                          "  --ingrandita   apre la vista ingrandita, per la LIM e gli schermi grandi\n"
                          "  -h, --help     mostra questo aiuto ed esce\n"
                          "  -v, --version  mostra la versione ed esce\n"
                          "\n"
                          "Senza opzioni il programma ha la grandezza con cui è stato disegnato.\n"
                          "Per saperne di più: ")
           + QLatin1String(PiuNotizie);
}

QString RigaComando::Versione() { return QStringLiteral("Le spartelle %1\n").arg(QLatin1String(SPARTELLE_VERSIONE)); }

RigaComando RigaComando::Leggi(const QStringList &argomenti)
{
    RigaComando r;
    QCommandLineParser p;
    // "-platform xcb" is one option, as Qt reads it, not six letters.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QCommandLineOption wants the bare name, so the two leading dashes are cut off.
    const QCommandLineOption ingrandita(QString::fromLatin1(Ingrandimento::Opzione).mid(2));
    const QCommandLineOption aiuto(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption versione(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    p.addOption(ingrandita);
    p.addOption(aiuto);
    p.addOption(versione);
    // The value name makes the parser take the next argument too: in "-platform xcb" the "xcb" is
    // consumed here, and would otherwise be refused below as a stray argument.
    for (const QString &nome : OpzioniQtConValore)
        p.addOption(QCommandLineOption(nome, QString(), QStringLiteral("valore")));
    for (const QString &nome : OpzioniQtSenzaValore)
        p.addOption(QCommandLineOption(nome));

    const QString altro = QStringLiteral(" (le-spartelle --help elenca le opzioni)");
    // parse() only reports failure, where process() would print a message and end the program by
    // itself. A parse error wins over help: "--help --pippo" is an error.
    if (!p.parse(argomenti)) {
        r.m_azione = Azione::Errore;
        const QStringList ignote = p.unknownOptionNames();
        if (!ignote.isEmpty()) {
            // Named as it was written, dashes and all.
            const QString &prima = ignote.constFirst();
            // Used if the search below finds no match, since the parser gives the name without its
            // dashes.
            QString scritta = QStringLiteral("--") + prima;
            for (qsizetype i = 1; i < argomenti.size(); ++i) {
                const QString &a = argomenti.at(i);
                const qsizetype trattini = a.startsWith(QStringLiteral("--")) ? 2 : 1;
                // For "-pippo=3" one dash is skipped, "pippo" is what stands before the equals
                // sign, and the message quotes "-pippo".
                if (a.startsWith(QLatin1Char('-')) && a.mid(trattini).section(QLatin1Char('='), 0, 0) == prima) {
                    scritta = a.section(QLatin1Char('='), 0, 0);
                    break;
                }
            }
            // Both texts go into one arg call, so a "%2" typed in the option is not taken for a
            // placeholder.
            r.m_errore = Riga(QStringLiteral("opzione sconosciuta «%1»%2").arg(scritta, altro));
        } else {
            // A value given to an option that takes none («--ingrandita=2»),
            // or none to one that needs it («-platform» at the end).
            QString quale;
            // Starts at 1 because argument 0 is the program itself. "--ingrandita=2" is found and
            // quoted whole; a final "-platform" has no equals sign, so the message speaks of a
            // missing value.
            for (qsizetype i = 1; i < argomenti.size() && quale.isEmpty(); ++i)
                if (argomenti.at(i).startsWith(QLatin1Char('-')) && argomenti.at(i).contains(QLatin1Char('=')))
                    quale = argomenti.at(i);
            r.m_errore = quale.isEmpty()
                             ? Riga(QStringLiteral("manca il valore di un'opzione%1").arg(altro))
                             : Riga(QStringLiteral("«%1»: questa opzione non vuole un valore%2").arg(quale, altro));
        }
        return r;
    }
    // Help comes before version, so "-v -h" shows the help.
    if (p.isSet(aiuto)) {
        r.m_azione = Azione::Esci;
        r.m_uscita = Aiuto();
        return r;
    }
    if (p.isSet(versione)) {
        r.m_azione = Azione::Esci;
        r.m_uscita = Versione();
        return r;
    }
    // Tested after help and version: "--help compito.txt" still shows the help, while
    // "compito.txt" alone is refused.
    if (!p.positionalArguments().isEmpty()) {
        r.m_azione = Azione::Errore;
        r.m_errore = Riga(QStringLiteral("argomento inatteso «%1»: il programma non apre file%2")
                              .arg(p.positionalArguments().constFirst(), altro));
        return r;
    }
    // The one way out that leaves m_azione at its initial value.
    r.m_ingrandita = p.isSet(ingrandita);
    return r;
}
