// disegni: makes the pictures of the exercises on equal parts and on the
// fraction of a drawing.
//
//   disegni <cartella-content>     writes sino/*.jpg, parti/*.jpg, parti/lista.txt
//   disegni --foglio <file.png>    writes a contact sheet of all the pictures
//   disegni --misure               prints the parts' areas of every picture
//
// The same run makes the same files byte for byte. After a change to the
// catalogue, from the source root:
//
//   build/default/content/generatori/disegni/disegni content
//
// and commit the files it rewrites: test_disegni checks that the committed
// content is what the generator makes, test_contenuti that it is fit to show.

#include "Catalogo.h"
#include "FoglioProvini.h"
#include "Scrittore.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

void Misure(QTextStream &out, const QString &prefisso, const QVector<Figura> &figure)
{
    for (int i = 0; i < figure.size(); ++i) {
        const QVector<double> aree = figure.at(i).Aree(1080);
        out << prefisso << (i + 1) << '\t' << aree.size() << " parti\t"
            << QString::number(FoglioProvini::Rapporto(aree), 'f', 3) << '\t' << figure.at(i).Descrizione;
        if (figure.at(i).Denominatore > 0)
            out << '\t' << figure.at(i).Numeratore << '/' << figure.at(i).Denominatore;
        out << '\n';
    }
}

int Uso()
{
    std::fprintf(stderr, "uso: disegni <cartella-content> | --foglio <file.png> | --misure\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // No window is ever shown: the fonts of the contact sheet are all the
    // generator wants from a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments().mid(1);
    QTextStream out(stdout);

    if (argomenti.size() == 1 && argomenti.at(0) == QLatin1String("--misure")) {
        Misure(out, QStringLiteral("s"), Catalogo::Uguali());
        Misure(out, QStringLiteral("n"), Catalogo::Diverse());
        Misure(out, QString(), Catalogo::Disegni());
        return 0;
    }
    if (argomenti.size() == 2 && argomenti.at(0) == QLatin1String("--foglio")) {
        if (!FoglioProvini::Componi().save(argomenti.at(1), "png")) {
            std::fprintf(stderr, "disegni: cannot write %s\n", qPrintable(argomenti.at(1)));
            return 1;
        }
        return 0;
    }
    if (argomenti.size() != 1 || argomenti.at(0).startsWith(QLatin1String("--")))
        return Uso();
    QString errore;
    if (!Scrittore::Scrivi(argomenti.at(0), errore)) {
        std::fprintf(stderr, "disegni: %s\n", qPrintable(errore));
        return 1;
    }
    return 0;
}
