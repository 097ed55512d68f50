// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/plasmasurface.h"

#include "plasma-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cstring>
#include <wayland-client.h>

namespace window {

// An offer of 1 gives 0, and a higher one is capped at the version the generated protocol code
// knows, since neither side may be bound beyond what it supports.
unsigned plasmaShellVersion(unsigned offered)
{
    if (offered < ORG_KDE_PLASMA_SURFACE_SET_SKIP_TASKBAR_SINCE_VERSION) return 0;
    return std::min<unsigned>(offered, static_cast<unsigned>(org_kde_plasma_shell_interface.version));
}

// Runs inside the constructor's roundtrip, once for each global announced. The first usable shell
// is kept; if none is, m_shell stays null and the constructor stops there.
void PlasmaSurface::global(void *data, wl_registry *registry, unsigned name, const char *interface, unsigned version)
{
    auto *self = static_cast<PlasmaSurface *>(data);
    if (self->m_shell || std::strcmp(interface, org_kde_plasma_shell_interface.name) != 0) return;
    const unsigned wanted = plasmaShellVersion(version);
    if (wanted == 0) return;
    self->m_shell =
        static_cast<org_kde_plasma_shell *>(wl_registry_bind(registry, name, &org_kde_plasma_shell_interface, wanted));
}

// Each early return leaves the later members null, which the destructor and offTaskbar() rely on.
PlasmaSurface::PlasmaSurface(QWindow &window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native) return;
    m_display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    auto *surface = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", &window));
    if (!m_display || !surface) return;

    m_queue = wl_display_create_queue(m_display);
    // The queue is set on a wrapper, so the registry is born on it while the display Qt shares
    // keeps its own queue. Objects made from the registry inherit the queue.
    auto *display = static_cast<wl_display *>(wl_proxy_create_wrapper(m_display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(display), m_queue);
    wl_registry *registry = wl_display_get_registry(display);
    wl_proxy_wrapper_destroy(display);
    static const wl_registry_listener listener = {global, [](void *, wl_registry *, unsigned) {}};
    wl_registry_add_listener(registry, &listener, this);
    // Blocks until the compositor has answered, by which time global() has seen the announced
    // interfaces.
    wl_display_roundtrip_queue(m_display, m_queue);
    wl_registry_destroy(registry);
    if (!m_shell) return;
    m_surface = org_kde_plasma_shell_get_surface(m_shell, surface);
    org_kde_plasma_surface_set_skip_taskbar(m_surface, 1);
    // This request came later than skip_taskbar, and sending one newer than the bound version is a
    // protocol error that ends the whole connection.
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy *>(m_surface)) >=
        ORG_KDE_PLASMA_SURFACE_SET_SKIP_SWITCHER_SINCE_VERSION) {
        org_kde_plasma_surface_set_skip_switcher(m_surface, 1);
    }
    wl_display_flush(m_display);
}

PlasmaSurface::~PlasmaSurface()
{
    // Proxies go before the queue they are attached to.
    if (m_surface) org_kde_plasma_surface_destroy(m_surface);
    if (m_shell) org_kde_plasma_shell_destroy(m_shell);
    if (m_queue) {
        wl_display_flush(m_display);
        wl_event_queue_destroy(m_queue);
    }
}

} // namespace window
