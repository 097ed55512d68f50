// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A weston module for end-to-end tests under the headless backend, which has no input
// devices: it adds a seat with a pointer and a keyboard and takes commands, one a line, on
// the Unix socket named by $TAVIX_WESTON_CONTROL:
//
//   windows                      "window PID X Y W H" for every mapped top-level surface
//   pointer X Y                  moves the pointer to (X, Y) on the output
//   button left|right|middle press|release
//   key CODE press|release       an evdev key code (KEY_ENTER is 28)
//
// Every command is answered by "ok" or "error WHY" after weston has handled it (so the
// client has been sent its events when the answer comes).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Exported by libweston 10 but declared only in its private backend header.
extern "C" {
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_pointer(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(
    struct weston_seat *seat, const struct timespec *time, int32_t button, enum wl_pointer_button_state state);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key, enum wl_keyboard_key_state state,
    enum weston_key_state_update update_state);
void notify_pointer_frame(struct weston_seat *seat);
WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]);
}

namespace {

struct Control {
    weston_compositor *compositor = nullptr;
    weston_seat seat{};
    int listenFd = -1;
};

struct Client {
    Control *control;
    int fd;
    wl_event_source *source = nullptr;
    std::string pending;
};

std::string listWindows(weston_compositor *compositor)
{
    std::string out;
    weston_view *view;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        weston_surface *surface = view->surface;
        if (!surface || !surface->resource || !weston_view_is_mapped(view)) continue;
        if (!weston_surface_get_desktop_surface(surface)) continue; // panels, backgrounds, cursors
        pid_t pid = 0;
        wl_client_get_credentials(wl_resource_get_client(surface->resource), &pid, nullptr, nullptr);
        char line[160];
        std::snprintf(line, sizeof line, "window %d %d %d %d %d\n", int(pid), int(view->geometry.x),
            int(view->geometry.y), surface->width, surface->height);
        out += line;
    }
    return out;
}

std::string run(Control &c, const std::string &line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    timespec now{};
    weston_compositor_get_time(&now);
    if (verb == "windows") return listWindows(c.compositor) + "ok\n";
    if (verb == "pointer") {
        double x, y;
        if (!(in >> x >> y)) return "error usage: pointer X Y\n";
        notify_motion_absolute(&c.seat, &now, x, y);
        notify_pointer_frame(&c.seat);
        return "ok\n";
    }
    if (verb == "button") {
        std::string which, state;
        in >> which >> state;
        const int code = which == "left" ? BTN_LEFT : which == "right" ? BTN_RIGHT : which == "middle" ? BTN_MIDDLE : 0;
        if (!code || (state != "press" && state != "release"))
            return "error usage: button left|right|middle press|release\n";
        notify_button(
            &c.seat, &now, code, state == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&c.seat);
        return "ok\n";
    }
    if (verb == "key") {
        unsigned code;
        std::string state;
        if (!(in >> code >> state) || (state != "press" && state != "release"))
            return "error usage: key CODE press|release\n";
        notify_key(&c.seat, &now, code,
            state == "press" ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
        return "ok\n";
    }
    return "error unknown command: " + verb + "\n";
}

void closeClient(Client *client)
{
    wl_event_source_remove(client->source);
    close(client->fd);
    delete client;
}

int onClientData(int fd, uint32_t mask, void *data)
{
    auto *client = static_cast<Client *>(data);
    char buffer[512];
    const ssize_t n = (mask & WL_EVENT_READABLE) ? read(fd, buffer, sizeof buffer) : 0;
    if (n <= 0) {
        closeClient(client);
        return 0;
    }
    client->pending.append(buffer, size_t(n));
    size_t end;
    while ((end = client->pending.find('\n')) != std::string::npos) {
        const std::string reply = run(*client->control, client->pending.substr(0, end));
        client->pending.erase(0, end + 1);
        // MSG_NOSIGNAL: a test that went away must not take weston down with SIGPIPE.
        if (send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) != ssize_t(reply.size())) {
            closeClient(client);
            return 0;
        }
    }
    return 0;
}

int onConnection(int fd, uint32_t, void *data)
{
    auto *control = static_cast<Control *>(data);
    const int clientFd = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (clientFd < 0) return 0;
    auto *client = new Client{control, clientFd, nullptr, {}};
    client->source = wl_event_loop_add_fd(
        wl_display_get_event_loop(control->compositor->wl_display), clientFd, WL_EVENT_READABLE, onClientData, client);
    return 0;
}

} // namespace

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *, char *[])
{
    const char *path = std::getenv("TAVIX_WESTON_CONTROL");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!path || std::strlen(path) >= sizeof address.sun_path) {
        weston_log("tavix input: set TAVIX_WESTON_CONTROL to a socket path\n");
        return -1;
    }
    std::strcpy(address.sun_path, path);
    auto *control = new Control;
    control->compositor = compositor;
    control->listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(path);
    if (control->listenFd < 0 || bind(control->listenFd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0 ||
        listen(control->listenFd, 4) < 0) {
        weston_log("tavix input: cannot listen on %s: %s\n", path, std::strerror(errno));
        return -1;
    }
    weston_seat_init(&control->seat, compositor, "default");
    weston_seat_init_pointer(&control->seat);
    weston_seat_init_keyboard(&control->seat, nullptr);
    wl_event_loop_add_fd(
        wl_display_get_event_loop(compositor->wl_display), control->listenFd, WL_EVENT_READABLE, onConnection, control);
    weston_log("tavix input: listening on %s\n", path);
    return 0;
}
