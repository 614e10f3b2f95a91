// The yardstick of the start-up benchmark: the plainest Qt Widgets program,
// one label in a window of its own size, so that what the benchmark finds
// between the two is everything the program adds, its full-screen windows
// included. With --schermo-intero the label is frameless over the whole
// available area, as the program's screens are: the yardstick that leaves
// out what a full-screen window costs (its backing store grows with the
// screen: 8 MB at 1920x1080), for figures to be set against that one.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool schermoIntero = argc > 1 && std::strcmp(argv[1], "--schermo-intero") == 0;
    QLabel etichetta(QStringLiteral("Le spartelle"), nullptr,
                     schermoIntero ? Qt::FramelessWindowHint : Qt::WindowFlags());
    if (schermoIntero) {
        if (QScreen *s = QGuiApplication::primaryScreen())
            etichetta.setGeometry(s->availableGeometry());
        etichetta.showMaximized();
    } else {
        etichetta.show();
    }
    return app.exec();
}
