// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/events.h"
#include "platform/host.h"

#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace window {

// The real host: the monotonic clock in milliseconds, and sleeps that let Qt deliver the
// display's input (into the form engine's queue, never to a handler) while they wait.
// SIGINT, SIGTERM and SIGHUP arrive as a close of the window.
class QtHost final : public platform::Host {
public:
    explicit QtHost(forms::EventQueue &events);
    ~QtHost() override;

    std::uint32_t tickCount() override;
    void deliverInput() override;
    void sleepUntil(std::uint32_t start, std::uint32_t offset, const std::function<bool()> &wakeWhen) override;
    bool waitForInput() override;

private:
    forms::EventQueue &m_events;
    QTimer m_wake;
    std::unique_ptr<QSocketNotifier> m_signalNotifier;
};

} // namespace window
