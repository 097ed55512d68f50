#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Times the game's waits on the real clock with the real synthesizer playing into a PulseAudio
# null sink of its own, in a private runtime folder, and prints the figures.
#
#   bench/run-waits-bench.sh [path/to/waits_bench]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/e2e/lib.sh"
bench=$(e2e_bench_program waits_bench "${1:-}")
e2e_private_session waits-bench
e2e_start_pulse
"$bench"
