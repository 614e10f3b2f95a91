#pragma once

#include <QSize>

#include <optional>

// The primary screen's available area (the screen less what a desktop's
// panels keep, where a window manager says so), in device pixels, with the
// platform's own scale (device pixels to one of the logical pixels Qt will
// give it, 1 where it does not scale), asked of the platform directly
// before any application object exists: the fitted start's factor is then
// known without starting Qt twice. Nothing when the platform's answer would
// not be the one Qt gives (another platform plugin, a scale the platform or
// the environment sets that Qt would apply, no display to ask), so that the
// caller can ask Qt itself.
class SchermoPiattaforma
{
public:
    struct Area
    {
        QSize pixel;
        double rapporto = 1.0;
    };
    static std::optional<Area> AreaDisponibile(int argc, const char *const *argv);
};
