#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds Tavix twice (as released, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test: the unit, scenario and window tests in
# both builds, and the end-to-end tests of the real program under Xvfb in the first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
