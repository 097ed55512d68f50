// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/modweb.h"

#include "board/contact.h"
#include "platform/shell.h"

#include <string>

const char *const MailAddress = TAVIX_MAIL_ADDRESS;

namespace modWeb {

void OpenMailLink()
{
    platform::shell().openUrl(std::string("mailto:") + MailAddress); // the result changes nothing
}

} // namespace modWeb
