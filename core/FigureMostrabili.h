#pragma once

#include <QString>

#include <functional>
#include <vector>

// The pictures of one exercise screen, numbered 0 to quante-1, and which of
// them turned out not to show (missing, damaged, too large, not a JPEG)
// during the screen's visit. A question's picture is drawn again until it
// hits one that shows, so the child is never asked about a picture it
// cannot see. With every picture in place the first draw shows and nothing
// more is drawn: the draws are exactly those of a complete folder.
class FigureMostrabili
{
public:
    explicit FigureMostrabili(int quante);

    // "estrai" draws one picture from the random source, the same draw
    // every time; "mostra" tries to show picture i and tells whether it
    // shows. A picture found unshowable is remembered and never tried again.
    // Gives the picture that shows, or -1 when none of them can be shown.
    //
    // Each new draw is a fresh one, so every picture that shows keeps the
    // same chance. A source that keeps missing the pictures not yet tried
    // (a broken one) cannot hold the screen for ever: after LimiteEstrazioni
    // draws those pictures are tried in order.
    int Scegli(const std::function<int()> &estrai, const std::function<bool(int)> &mostra);

    int Quante() const { return static_cast<int>(m_scartate.size()); }
    // How many pictures have been found unshowable so far.
    int Scartate() const { return m_quanteScartate; }
    int LimiteEstrazioni() const { return 64 * Quante(); }

    // The message when no picture of the content folder "cartella" (its
    // name, such as «sino») shows; "percorso" is where it was looked for.
    // A folder that is there but cannot be read is said to be so.
    static QString Avviso(const QString &cartella, const QString &percorso);

private:
    bool Prova(int i, const std::function<bool(int)> &mostra);

    std::vector<bool> m_scartate;
    int m_quanteScartate = 0;
};
