// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one label and nothing else, in a window treated as the program treats its
// screens (frameless, over the whole available area), so that what the
// benchmark finds between the two is the program's own work.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel etichetta(QStringLiteral("Le spartelle"), nullptr, Qt::FramelessWindowHint);
    if (QScreen *s = QGuiApplication::primaryScreen())
        etichetta.setGeometry(s->availableGeometry());
    etichetta.showMaximized();
    return app.exec();
}
