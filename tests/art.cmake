# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The stored pictures: the hit map's colours and geometry, and what the other pictures must keep.
add_executable(art_test "${CMAKE_CURRENT_LIST_DIR}/art_test.cpp")
target_link_libraries(art_test PRIVATE tavix_art GTest::gtest_main)
gtest_discover_tests(art_test PROPERTIES LABELS unit)
