// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Runs `f` in a child process and gives what it returned: two such runs start from the same
// state of the program's random generator, and so draw the same sequences.
std::string inChild(const std::function<std::string()> &f);
