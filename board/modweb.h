// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contact address: the link's caption and the address it opens.
extern const char *const MailAddress;

namespace modWeb {

// Asks the desktop to open a new message to MailAddress in the user's mail program. Returns
// at once; when nothing handles "mailto:" links, nothing happens.
void OpenMailLink();

} // namespace modWeb
