// The yardstick of the start-up benchmark: the plainest Qt Widgets program,
// one label in a window of its own size, so that what the benchmark finds
// between the two is everything the program adds, its full-screen windows
// included.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel etichetta(QStringLiteral("Le spartelle"));
    etichetta.show();
    return app.exec();
}
