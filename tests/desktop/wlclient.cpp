// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland client for the desktop tests, on $WAYLAND_DISPLAY:
//
//   tavix-wlclient launcher   maps a plain window and waits for the keyboard focus; then asks the
//                             compositor for an xdg-activation token as a launcher does (its
//                             surface, the focus's serial) and prints "token TOKEN". After that it
//                             prints "leave" and "enter" as its window loses and regains the
//                             keyboard focus, until its standard input closes.
//   tavix-wlclient keys CODE...  types the evdev key codes (press and release each) through KWin's
//                             fake input.
//   tavix-wlclient click X Y  the same for a left click at X, Y in the compositor's logical
//                             coordinates.
//   tavix-wlclient drag X Y DX DY  a press at X, Y, a move by DX, DY in six steps, a release.
#include "fake-input-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

// Connects to the compositor, gathers the interfaces it offers and runs one command: a window that
// obtains an activation token, or faked key and pointer input. The single Client lives in main and
// reaches the callbacks as their data pointer. Callbacks run inside wl_display_dispatch or
// wl_display_roundtrip on the one thread, so the fields need no lock. The launcher waits by
// dispatching until a callback has changed the field it looks at.
struct Client {
    wl_display *display = nullptr;
    // These stay null when the compositor does not announce the interface; the commands check the
    // ones they need before use.
    wl_compositor *compositor = nullptr;
    wl_shm *shm = nullptr;
    wl_seat *seat = nullptr;
    xdg_wm_base *wmBase = nullptr;
    xdg_activation_v1 *activation = nullptr;
    org_kde_kwin_fake_input *fakeInput = nullptr;
    wl_surface *surface = nullptr;
    wl_keyboard *keyboard = nullptr;
    bool configured = false;
    bool focused = false;
    // Serial of the latest keyboard enter; the token request quotes it.
    std::uint32_t focusSerial = 0;
    // Empty until the token arrives, and so also the switch that keeps the focus callbacks from
    // printing before then.
    std::string token;
};

void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version)
{
    auto &c = *static_cast<Client *>(data);
    // Binding above the announced version is a protocol error, and binding above what the
    // listeners here cover could bring events they have no entry for. So the lower of the two is
    // taken: with a highest of 4, an announced 6 binds 4 and an announced 3 binds 3.
    const auto bind = [&](const wl_interface &type, std::uint32_t highest) {
        return wl_registry_bind(registry, name, &type, version < highest ? version : highest);
    };
    if (!std::strcmp(interface, wl_compositor_interface.name))
        c.compositor = static_cast<wl_compositor *>(bind(wl_compositor_interface, 4));
    else if (!std::strcmp(interface, wl_shm_interface.name))
        c.shm = static_cast<wl_shm *>(bind(wl_shm_interface, 1));
    else if (!std::strcmp(interface, wl_seat_interface.name) && !c.seat)
        c.seat = static_cast<wl_seat *>(bind(wl_seat_interface, 5));
    else if (!std::strcmp(interface, xdg_wm_base_interface.name))
        c.wmBase = static_cast<xdg_wm_base *>(bind(xdg_wm_base_interface, 1));
    else if (!std::strcmp(interface, xdg_activation_v1_interface.name))
        c.activation = static_cast<xdg_activation_v1 *>(bind(xdg_activation_v1_interface, 1));
    else if (!std::strcmp(interface, org_kde_kwin_fake_input_interface.name))
        c.fakeInput = static_cast<org_kde_kwin_fake_input *>(bind(org_kde_kwin_fake_input_interface, 4));
}
const wl_registry_listener registryListener = {global, [](void *, wl_registry *, std::uint32_t) {}};

// An unanswered ping lets the compositor treat the client as hung.
const xdg_wm_base_listener wmBaseListener = {
    [](void *, xdg_wm_base *base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }};

// The configure must be acknowledged before the commit that attaches the first buffer; the flag
// then ends the launcher's first wait.
const xdg_surface_listener surfaceListener = {[](void *data, xdg_surface *surface, std::uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    static_cast<Client *>(data)->configured = true;
}};

// Entries stand in the protocol's order. The last two belong to later versions than the 1 bound
// here, but the struct has room for them.
const xdg_toplevel_listener toplevelListener = {
    [](void *, xdg_toplevel *, std::int32_t, std::int32_t, wl_array *) {},
    [](void *, xdg_toplevel *) {},
    [](void *, xdg_toplevel *, std::int32_t, std::int32_t) {},
    [](void *, xdg_toplevel *, wl_array *) {},
};

void keyboardEnter(void *data, wl_keyboard *, std::uint32_t serial, wl_surface *, wl_array *)
{
    auto &c = *static_cast<Client *>(data);
    c.focused = true;
    c.focusSerial = serial;
    // The first enter, which the launcher itself waits for, comes before there is a token and
    // prints nothing.
    if (!c.token.empty()) std::printf("enter\n");
    // Standard output into a pipe is buffered in blocks, so without the flush a waiting reader
    // would not see the line.
    std::fflush(stdout);
}

void keyboardLeave(void *data, wl_keyboard *, std::uint32_t, wl_surface *)
{
    auto &c = *static_cast<Client *>(data);
    c.focused = false;
    if (!c.token.empty()) std::printf("leave\n");
    std::fflush(stdout);
}

const wl_keyboard_listener keyboardListener = {
    [](void *, wl_keyboard *, std::uint32_t, std::int32_t fd, std::uint32_t) { ::close(fd); },
    keyboardEnter,
    keyboardLeave,
    [](void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void *, wl_keyboard *, std::int32_t, std::int32_t) {},
};

// The keyboard is asked for only once the seat has one (mutter 43 fails on a keyboard asked of
// a seat without).
void seatCapabilities(void *data, wl_seat *seat, std::uint32_t capabilities)
{
    auto &c = *static_cast<Client *>(data);
    // Capabilities are sent again when devices come or go; a keyboard already obtained is kept, so
    // there is never a second listener printing each change twice.
    if (!(capabilities & WL_SEAT_CAPABILITY_KEYBOARD) || c.keyboard) return;
    c.keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(c.keyboard, &keyboardListener, &c);
}

const wl_seat_listener seatListener = {seatCapabilities, [](void *, wl_seat *, const char *) {}};

// The string belongs to the event and is gone after the callback, hence the copy into the
// std::string.
const xdg_activation_token_v1_listener tokenListener = {
    [](void *data, xdg_activation_token_v1 *, const char *token) { static_cast<Client *>(data)->token = token; }};

// A buffer of one colour, so that the compositor maps the window.
wl_buffer *solidBuffer(Client &c, int width, int height)
{
    // Four bytes a pixel: 300 by 200 gives a stride of 1200 and a size of 240000 bytes.
    const int stride = width * 4;
    const int size = stride * height;
    const int fd = ::memfd_create("tavix-launcher", MFD_CLOEXEC);
    // A new memfd is empty; it needs its full size before the pixels are written, as touching a
    // page past its end raises SIGBUS.
    if (fd < 0 || ::ftruncate(fd, size) != 0) return nullptr;
    void *pixels = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    auto *p = static_cast<std::uint32_t *>(pixels);
    for (int i = 0; i < width * height; ++i) p[i] = 0xff3050a0;
    ::munmap(pixels, static_cast<std::size_t>(size));
    wl_shm_pool *pool = wl_shm_create_pool(c.shm, fd, size);
    wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory alive in the compositor, and libwayland duplicated the
    // descriptor for the request, so pool and descriptor can both go now.
    wl_shm_pool_destroy(pool);
    ::close(fd);
    return buffer;
}

// Returns the exit status, so that callers can write "return fail(...)"; the message goes to
// stderr and leaves stdout to the token and focus lines.
int fail(const char *why)
{
    std::fprintf(stderr, "tavix-wlclient: %s\n", why);
    return 1;
}

int launcher(Client &c)
{
    if (!c.compositor || !c.shm || !c.seat || !c.wmBase) return fail("the compositor lacks a core interface");
    if (!c.activation) return fail("the compositor offers no xdg-activation");
    xdg_wm_base_add_listener(c.wmBase, &wmBaseListener, &c);
    // Listeners go on before the next dispatch, because libwayland drops events for an object
    // without one. The seat's capabilities lead to the keyboard, and without them the wait for
    // focus would not end.
    wl_seat_add_listener(c.seat, &seatListener, &c);
    c.surface = wl_compositor_create_surface(c.compositor);
    xdg_surface *xdgSurface = xdg_wm_base_get_xdg_surface(c.wmBase, c.surface);
    xdg_surface_add_listener(xdgSurface, &surfaceListener, &c);
    xdg_toplevel *toplevel = xdg_surface_get_toplevel(xdgSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, &c);
    xdg_toplevel_set_title(toplevel, "launcher");
    xdg_toplevel_set_app_id(toplevel, "tavix-test-launcher");
    // This commit carries no buffer on purpose: xdg-shell answers it with the first configure, and
    // attaching a buffer before that is a protocol error.
    wl_surface_commit(c.surface);
    while (!c.configured && wl_display_dispatch(c.display) >= 0) { }
    wl_surface_attach(c.surface, solidBuffer(c, 300, 200), 0, 0);
    wl_surface_commit(c.surface);
    // There is no time limit here: the loop ends on focus or when the connection fails.
    while (!c.focused && wl_display_dispatch(c.display) >= 0) { }
    if (!c.focused) return fail("the window never got the keyboard focus");

    xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(c.activation);
    xdg_activation_token_v1_add_listener(request, &tokenListener, &c);
    // Serial and surface have to be set before the commit, which closes the request to further
    // changes.
    xdg_activation_token_v1_set_serial(request, c.focusSerial, c.seat);
    xdg_activation_token_v1_set_surface(request, c.surface);
    xdg_activation_token_v1_commit(request);
    while (c.token.empty() && wl_display_dispatch(c.display) >= 0) { }
    if (c.token.empty()) return fail("no activation token came");
    std::printf("token %s\n", c.token.c_str());
    std::fflush(stdout);

    pollfd fds[2] = {{wl_display_get_fd(c.display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        // Requests made in callbacks, such as a pong, only sit in the client's buffer; poll has no
        // timeout, so they must be sent before it sleeps.
        wl_display_flush(c.display);
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[0].revents & POLLIN && wl_display_dispatch(c.display) < 0) return fail("the compositor went away");
        // A closed pipe may report POLLHUP without POLLIN. Input that does arrive is read and
        // discarded, and read returning 0 at the end of input ends the command with success.
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return 0;
        }
    }
}

int keys(Client &c, int count, char **codes)
{
    if (!c.fakeInput) return fail("the compositor offers no fake input");
    org_kde_kwin_fake_input_authenticate(c.fakeInput, "tavix tests", "types keys at the board");
    for (int i = 0; i < count; ++i) {
        // "29+16" is a chord (Ctrl+Q): each code held down until the last is typed.
        std::vector<std::uint32_t> chord;
        // For "29+16" the first pass stores 29 and steps over the plus, the second stores 16 and
        // reaches the end.
        for (const char *p = codes[i]; *p;) {
            char *end = nullptr;
            chord.push_back(static_cast<std::uint32_t>(std::strtoul(p, &end, 10)));
            p = *end == '+' ? end + 1 : end;
            // Parsing stopped at something other than a plus; without the break, strtoul would
            // stay on that character forever.
            if (end == p && *p) break;
        }
        for (const std::uint32_t code : chord) {
            org_kde_kwin_fake_input_keyboard_key(c.fakeInput, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            // The round trip sends the event and waits until the compositor has handled it, so
            // events stay in order and none is left unsent at disconnect.
            wl_display_roundtrip(c.display);
        }
        // Released in reverse: 29+16 goes 29 down, 16 down, 16 up, 29 up, so the modifier is held
        // around the whole of the other key.
        for (auto code = chord.rbegin(); code != chord.rend(); ++code) {
            org_kde_kwin_fake_input_keyboard_key(c.fakeInput, *code, WL_KEYBOARD_KEY_STATE_RELEASED);
            wl_display_roundtrip(c.display);
        }
    }
    return 0;
}

// A left press at x, y, moves by dx, dy in `steps` steps, and the release.
int drag(Client &c, double x, double y, double dx, double dy, int steps)
{
    if (!c.fakeInput) return fail("the compositor offers no fake input");
    constexpr std::uint32_t LeftButton = 0x110; // BTN_LEFT
    // The round trip comes first, so the time counts from when the compositor has the event;
    // pause(0) is the round trip alone.
    const auto pause = [&](int ms) {
        wl_display_roundtrip(c.display);
        ::usleep(static_cast<useconds_t>(ms) * 1000);
    };
    org_kde_kwin_fake_input_authenticate(c.fakeInput, "tavix tests", "clicks and drags the board");
    org_kde_kwin_fake_input_pointer_motion_absolute(c.fakeInput, wl_fixed_from_double(x), wl_fixed_from_double(y));
    pause(50);
    org_kde_kwin_fake_input_button(c.fakeInput, LeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
    pause(300); // the board asks the compositor for the move on the press: time to take it
    // Each point is reckoned from the start, so rounding does not add up: x 100, dx 60 in six
    // steps gives 110, 120, up to 160. With no steps, as for a click, the division is never
    // reached.
    for (int i = 1; i <= steps; ++i) {
        org_kde_kwin_fake_input_pointer_motion_absolute(
            c.fakeInput, wl_fixed_from_double(x + dx * i / steps), wl_fixed_from_double(y + dy * i / steps));
        pause(30);
    }
    pause(steps ? 200 : 0);
    org_kde_kwin_fake_input_button(c.fakeInput, LeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
    pause(0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) return fail("usage: tavix-wlclient launcher | keys CODE... | click X Y | drag X Y DX DY");
    Client c;
    c.display = wl_display_connect(nullptr);
    if (!c.display) return fail("no Wayland display");
    wl_registry *registry = wl_display_get_registry(c.display);
    wl_registry_add_listener(registry, &registryListener, &c);
    // Once this returns, the globals present at connection have been announced and bound, so a
    // pointer still null means the interface is not offered.
    wl_display_roundtrip(c.display);
    const std::string command = argv[1];
    int status = 0;
    if (command == "launcher") {
        status = launcher(c);
    } else if (command == "keys") {
        status = keys(c, argc - 2, argv + 2);
    } else if (command == "click" && argc == 4) {
        // A click is a drag without steps: move there, press, release. A wrong number of arguments
        // falls through to "unknown command".
        status = drag(c, std::atof(argv[2]), std::atof(argv[3]), 0, 0, 0);
    } else if (command == "drag" && argc == 6) {
        status = drag(c, std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]), 6);
    } else {
        status = fail("unknown command");
    }
    wl_display_disconnect(c.display);
    return status;
}
