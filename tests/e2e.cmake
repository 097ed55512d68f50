# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb with openbox and a PulseAudio null sink: the window, its clicks
# and its sound (tests/e2e/). Each script starts its own private X and sound servers (they
# could run in parallel). Needs xvfb openbox xdotool x11-utils imagemagick pulseaudio
# pulseaudio-utils python3-numpy.
foreach(name board sound nosound timing)
  add_test(NAME e2e_${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${name}.sh $<TARGET_FILE:tavix>)
  # One at a time: on a two-core machine the recording and the screen sampling need the processor.
  set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 180 RUN_SERIAL TRUE)
endforeach()
