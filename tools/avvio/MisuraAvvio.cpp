// misura_avvio [-a MS] [-t MS] [-d] PROGRAM [ARGS...]
//
// Starts PROGRAM on the X display of $DISPLAY and prints, on one line:
//   the milliseconds from just before fork() to the MapNotify of the first
//   top-level window whose _NET_WM_PID is the child's,
//   the milliseconds from fork() to the program's first drawing into that
//   window (a DAMAGE report: what the child on the chair first sees),
//   the child's VmHWM (peak resident set, kB) at the map,
//   its VmHWM again after -a MS more (default 1000) past the first paint,
//   once whatever the program does right after showing itself is done,
//   the milliseconds from fork() to the last drawing into the window within
//   those -a MS: the full first screen, once whatever the first paint left
//   out (a focus frame that comes with the window's activation, say) is on
//   the server too.
// Then it ends the child. -d prints each drawing into the window on stderr
// (ms from fork() and the rectangle), to tell one paint from several. -t is how long to wait for each step (default
// 20000 ms). The server is told to report the root's SubstructureNotify
// before the child exists, so no map can be missed, and the window's damage
// is watched from its MapNotify on, long before the program can have
// answered the Expose that follows; times are taken when the events arrive,
// which is precise to well under a millisecond.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double Ora()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A "Name:   123 kB" field of /proc/PID/status, or -1.
long CampoKb(pid_t pid, const char *nome)
{
    const std::string percorso = "/proc/" + std::to_string(pid) + "/status";
    FILE *f = std::fopen(percorso.c_str(), "r");
    if (!f)
        return -1;
    char riga[256];
    long valore = -1;
    const size_t lunghezza = std::strlen(nome);
    while (std::fgets(riga, sizeof riga, f)) {
        if (std::strncmp(riga, nome, lunghezza) == 0 && riga[lunghezza] == ':') {
            valore = std::strtol(riga + lunghezza + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return valore;
}

xcb_atom_t Atomo(xcb_connection_t *c, const char *nome)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

bool DelProcesso(xcb_connection_t *c, xcb_window_t w, xcb_atom_t atomoPid, pid_t pid)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atomoPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    bool suo = false;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 4)
        suo = *static_cast<uint32_t *>(xcb_get_property_value(r)) == static_cast<uint32_t>(pid);
    std::free(r);
    return suo;
}

void Termina(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Uso()
{
    std::fprintf(stderr, "uso: misura_avvio [-a MS] [-t MS] [-d] PROGRAMMA [ARGOMENTI...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    long attesaMs = 1000;
    long limiteMs = 20000;
    bool danniDetti = false;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (std::strcmp(argv[i], "-d") == 0) {
            danniDetti = true;
            --i;
        } else if (std::strcmp(argv[i], "-a") == 0)
            attesaMs = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "-t") == 0)
            limiteMs = std::atol(argv[i + 1]);
        else
            return Uso();
    }
    if (i >= argc)
        return Uso();

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "misura_avvio: nessun display X\n");
        return 1;
    }
    const int fd = xcb_get_file_descriptor(c);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, radice, XCB_CW_EVENT_MASK, &maschera);
    const xcb_atom_t atomoPid = Atomo(c, "_NET_WM_PID"); // a round trip: the mask is in force now

    const double inizio = Ora();
    const pid_t figlio = fork();
    if (figlio < 0) {
        std::perror("fork");
        return 1;
    }
    if (figlio == 0) {
        execvp(argv[i], argv + i);
        std::perror("execvp");
        _exit(127);
    }

    const xcb_query_extension_reply_t *danni = xcb_get_extension_data(c, &xcb_damage_id);
    if (!danni || !danni->present) {
        std::fprintf(stderr, "misura_avvio: il server X non ha l'estensione DAMAGE\n");
        Termina(figlio);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));

    xcb_window_t finestra = XCB_NONE;
    const auto Di = [&](const xcb_generic_event_t *e, double quando) {
        const auto *d = reinterpret_cast<const xcb_damage_notify_event_t *>(e);
        if (danniDetti)
            std::fprintf(stderr, "%.3f ms: %dx%d+%d+%d\n", quando - inizio, d->area.width, d->area.height, d->area.x,
                         d->area.y);
    };
    double mappata = -1;
    double dipinta = -1;
    long piccoAllaMappa = -1;
    int rapporti = 0;
    double limite = inizio + static_cast<double>(limiteMs);
    while (dipinta < 0) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const double quando = Ora();
            const uint8_t tipo = e->response_type & 0x7f;
            if (mappata < 0 && tipo == XCB_MAP_NOTIFY) {
                const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (!m->override_redirect && DelProcesso(c, m->window, atomoPid, figlio)) {
                    mappata = quando;
                    piccoAllaMappa = CampoKb(figlio, "VmHWM");
                    finestra = m->window;
                    xcb_damage_create(c, xcb_generate_id(c), finestra, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(c);
                    limite = quando + static_cast<double>(limiteMs);
                }
            } else if (mappata >= 0 && tipo == danni->first_event + XCB_DAMAGE_NOTIFY) {
                // The first report is the server's own: a new damage object
                // on a viewable window reports the whole window at once.
                if (reinterpret_cast<xcb_damage_notify_event_t *>(e)->drawable == finestra) {
                    Di(e, quando);
                    if (++rapporti == 2)
                        dipinta = quando;
                }
            }
            std::free(e);
            if (dipinta >= 0)
                break;
        }
        if (dipinta >= 0)
            break;
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "misura_avvio: connessione X persa\n");
            Termina(figlio);
            return 1;
        }
        int stato = 0;
        if (waitpid(figlio, &stato, WNOHANG) == figlio) {
            std::fprintf(stderr, "misura_avvio: %s è finito senza %s\n", argv[i],
                         mappata < 0 ? "mostrare una finestra" : "disegnarla");
            return 1;
        }
        if (Ora() > limite) {
            std::fprintf(stderr, "misura_avvio: nessuna %s entro %ld ms\n", mappata < 0 ? "finestra" : "pittura",
                         limiteMs);
            Termina(figlio);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
    }

    // Every later drawing into the window is watched for the -a MS: the last
    // one is when the first screen is whole on the server.
    double completa = dipinta;
    const double fineAttesa = dipinta + static_cast<double>(attesaMs);
    for (double ora = Ora(); ora < fineAttesa && !xcb_connection_has_error(c); ora = Ora()) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(fineAttesa - ora) + 1);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const double quando = Ora();
            if ((e->response_type & 0x7f) == danni->first_event + XCB_DAMAGE_NOTIFY
                && reinterpret_cast<xcb_damage_notify_event_t *>(e)->drawable == finestra && quando < fineAttesa) {
                Di(e, quando);
                completa = quando;
            }
            std::free(e);
        }
    }
    const long piccoDopo = CampoKb(figlio, "VmHWM");
    Termina(figlio);
    xcb_disconnect(c);

    std::printf("%.3f %.3f %ld %ld %.3f\n", mappata - inizio, dipinta - inizio, piccoAllaMappa, piccoDopo,
                completa - inizio);
    return 0;
}
