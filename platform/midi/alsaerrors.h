// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace midi {

// libasound prints every failure to stderr ("ALSA lib ... cannot find card '0'") while SDL
// probes it, which on a machine without a sound card buries the one line of reason the caller
// prints. This replaces libasound's process-wide error handler with one that says nothing.
// Safe to call more than once.
void muteAlsaErrors();

} // namespace midi
