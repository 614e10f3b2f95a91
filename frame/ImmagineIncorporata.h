#pragma once

class QPixmap;
class QString;

// A picture built into the program (the cartoon figure, the faces), such as
// ":/immagini/faccia_ride.xpm": decoded once per run and then shared by
// every screen that shows it. It is read with the reader that Qt has built
// in for its format: looking a reader up by the file's name alone would
// first load every image plugin of the machine and ask each of them, which
// at start-up costs more than the decoding itself. A picture that is not
// there gives a null pixmap.
QPixmap ImmagineIncorporata(const QString &risorsa);
