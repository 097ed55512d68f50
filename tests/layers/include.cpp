// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One include, named by the build (TAVIX_LAYER_HEADER), in a target that links one layer: it
// compiles only where that layer, or a layer it passes on, holds the header.
#include TAVIX_LAYER_HEADER
