#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds Tavix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake --preset default >/dev/null
cmake --build --preset default --target tavix
exec build/default/app/tavix "$@"
