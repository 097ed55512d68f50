// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/alsaerrors.h"

#include <alsa/asoundlib.h>

namespace midi {
namespace {

void dropAlsaError(const char *, int, const char *, int, const char *, ...) { }

} // namespace

void muteAlsaErrors()
{
    // SDL loads libasound.so.2 at run time; this is the same library, so the handler holds there.
    snd_lib_error_set_handler(&dropAlsaError);
}

} // namespace midi
