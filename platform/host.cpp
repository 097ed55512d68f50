// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host.h"

#include <cassert>

namespace platform {
namespace {
Host *currentHost = nullptr;
}

Host &host()
{
    assert(currentHost && "no host installed");
    return *currentHost;
}

void setHost(Host *h) { currentHost = h; }

} // namespace platform

std::uint32_t GetTickCount() { return platform::host().tickCount(); }
