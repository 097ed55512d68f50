# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The synthesizer rendered offline (pitch, note-off, silence, soundfont search) and the sound
# stream on SDL's dummy driver; no sound device needed.
add_executable(synth_test ${CMAKE_CURRENT_LIST_DIR}/synth_test.cpp)
target_link_libraries(synth_test PRIVATE tavix_synth GTest::gtest_main)
gtest_discover_tests(synth_test PROPERTIES LABELS unit)
