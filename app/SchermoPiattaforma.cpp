#include "app/SchermoPiattaforma.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtGlobal>

#include <cstring>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(SPARTELLE_XCB)
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace {
// Whatever would make Qt scale, or choose its screens, otherwise than by
// the platform's plain answer: then only Qt can say what it will show.
bool QtNeScegliePerConto(int argc, const char *const *argv)
{
    for (const char *variabile :
         {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_QPA_PLATFORMTHEME_DPI", "QT_XCB_NO_XRANDR", "QT_QPA_GENERIC_PLUGINS"})
        if (qEnvironmentVariableIsSet(variabile))
            return true;
    for (int i = 1; i < argc; ++i)
        if (argv[i]
            && (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "-display") == 0
                || std::strcmp(argv[i], "-screen") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0
                || std::strcmp(argv[i], "--platform") == 0 || std::strcmp(argv[i], "--display") == 0))
            return true;
    return false;
}

#if defined(SPARTELLE_XCB)
// Whether Qt will use its X11 plugin: asked for by name, or by default
// outside a Wayland session.
bool PluginX11()
{
    const QByteArray scelto = qgetenv("QT_QPA_PLATFORM");
    if (!scelto.isEmpty())
        return scelto == "xcb";
    return qgetenv("XDG_SESSION_TYPE") != "wayland" && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

template <typename T> struct Libera
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Risposta = std::unique_ptr<T, Libera<T>>;

xcb_atom_t Atomo(xcb_connection_t *c, const char *nome)
{
    const Risposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The primary monitor as Qt's X11 plugin takes it: RandR's monitors (1.5),
// the one marked primary or else the first; without them, the whole root.
QRect Monitor(xcb_connection_t *c, const xcb_screen_t *s)
{
    const QRect radice(0, 0, s->width_in_pixels, s->height_in_pixels);
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return radice;
    const Risposta<xcb_randr_query_version_reply_t> versione(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!versione || versione->major_version < 1 || (versione->major_version == 1 && versione->minor_version < 5))
        return radice;
    const Risposta<xcb_randr_get_monitors_reply_t> monitor(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, s->root, 1), nullptr));
    if (!monitor || monitor->nMonitors == 0)
        return radice;
    QRect scelto;
    for (auto i = xcb_randr_get_monitors_monitors_iterator(monitor.get()); i.rem; xcb_randr_monitor_info_next(&i)) {
        const QRect r(i.data->x, i.data->y, i.data->width, i.data->height);
        if (scelto.isNull() || i.data->primary) {
            scelto = r;
            if (i.data->primary)
                break;
        }
    }
    return scelto.isEmpty() ? radice : scelto;
}

// The first desktop's work area, which Qt's X11 plugin intersects with each
// screen; none when no window manager has set it.
QRect AreaDiLavoro(xcb_connection_t *c, const xcb_screen_t *s)
{
    const xcb_atom_t atomo = Atomo(c, "_NET_WORKAREA");
    if (atomo == XCB_ATOM_NONE)
        return QRect();
    const Risposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, s->root, atomo, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->type != XCB_ATOM_CARDINAL || r->format != 32 || xcb_get_property_value_length(r.get()) < 16)
        return QRect();
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

// Whether the desktop asks for a logical DPI (Xft.dpi) other than the 96 at
// which Qt's X11 plugin draws one logical pixel as one device pixel.
bool DpiProprio(xcb_connection_t *c, const xcb_screen_t *s)
{
    const Risposta<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, s->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) <= 0)
        return false;
    const QByteArray risorse(static_cast<const char *>(xcb_get_property_value(r.get())),
                             xcb_get_property_value_length(r.get()));
    for (const QByteArray &riga : risorse.split('\n')) {
        if (!riga.startsWith("Xft.dpi:"))
            continue;
        bool ok = false;
        const double dpi = riga.mid(8).trimmed().toDouble(&ok);
        return !ok || dpi != 96.0;
    }
    return false;
}
#endif
}

std::optional<SchermoPiattaforma::Area> SchermoPiattaforma::AreaDisponibile(int argc, const char *const *argv)
{
    if (QtNeScegliePerConto(argc, argv))
        return std::nullopt;
#if defined(Q_OS_WIN)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    // Before Qt makes the process aware of each monitor's DPI, Windows gives
    // a process that is not in pixels of 96 DPI: what Qt calls logical ones.
    // One aware already (its manifest) gets device pixels, and the system's
    // DPI is the platform's scale.
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return std::nullopt;
    Area risposta{QSize(int(area.right - area.left), int(area.bottom - area.top)), 1.0};
    if (IsProcessDPIAware()) {
        HDC dc = GetDC(nullptr);
        const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
        if (dc)
            ReleaseDC(nullptr, dc);
        if (dpi <= 0)
            return std::nullopt;
        risposta.rapporto = dpi / 96.0;
    }
    if (risposta.pixel.isEmpty())
        return std::nullopt;
    return risposta;
#elif defined(SPARTELLE_XCB)
    if (!PluginX11())
        return std::nullopt;
    int numero = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &numero);
    if (!c)
        return std::nullopt;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> chiudi(c, xcb_disconnect);
    if (xcb_connection_has_error(c))
        return std::nullopt;
    auto schermi = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < numero && schermi.rem; ++i)
        xcb_screen_next(&schermi);
    if (!schermi.rem)
        return std::nullopt;
    const xcb_screen_t *s = schermi.data;
    if (DpiProprio(c, s))
        return std::nullopt;
    QRect area = Monitor(c, s);
    const QRect lavoro = AreaDiLavoro(c, s);
    if (lavoro.width() >= 0 && lavoro.height() >= 0 && !lavoro.isNull() && area.intersects(lavoro))
        area = area.intersected(lavoro);
    if (area.isEmpty())
        return std::nullopt;
    return Area{area.size(), 1.0};
#else
    return std::nullopt;
#endif
}
