// spartelle_icona <figure> <output.png> <side>: the figure enlarged to a
// square of <side> pixels by repeating each pixel, so that the pixel art
// stays sharp at every icon size; transparency is kept.
#include <QCoreApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    bool ok = false;
    const int lato = a.size() == 4 ? a[3].toInt(&ok) : 0;
    if (!ok || lato <= 0) {
        std::fprintf(stderr, "usage: spartelle_icona <figure> <output.png> <side>\n");
        return 2;
    }
    const QImage figura(a[1]);
    if (figura.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(a[1]));
        return 1;
    }
    const QImage icona =
        figura.convertToFormat(QImage::Format_ARGB32).scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icona.save(a[2], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(a[2]));
        return 1;
    }
    return 0;
}
