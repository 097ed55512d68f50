// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct org_kde_plasma_shell;
struct org_kde_plasma_surface;

namespace window {

// Keeps a window off the taskbar and the task switcher under KDE Plasma on Wayland, through
// KWin's plasma-shell protocol on the window's own wl_surface (Qt has no flag for it there).
// The desktop entry lists the interface in X-KDE-Wayland-Interfaces, which is what KWin grants
// it by. Does nothing off Wayland, or where the compositor does not offer the protocol.
// The version of the plasma-shell interface to bind when the compositor offers `offered`: at most
// ours, and 0 (none) below version 2, which brought set_skip_taskbar, the one request used.
unsigned plasmaShellVersion(unsigned offered);

class PlasmaSurface {
public:
    // `window` must have its native window, shown or about to be.
    explicit PlasmaSurface(QWindow &window);
    ~PlasmaSurface();
    PlasmaSurface(const PlasmaSurface &) = delete;
    PlasmaSurface &operator=(const PlasmaSurface &) = delete;

    // The compositor was asked to leave the window off the taskbar.
    bool offTaskbar() const { return m_surface != nullptr; }

private:
    static void global(void *data, wl_registry *registry, unsigned name, const char *interface, unsigned version);

    wl_display *m_display = nullptr;
    wl_event_queue *m_queue = nullptr; // ours alone, so that Qt's dispatching never sees our objects
    org_kde_plasma_shell *m_shell = nullptr;
    org_kde_plasma_surface *m_surface = nullptr;
};

} // namespace window
