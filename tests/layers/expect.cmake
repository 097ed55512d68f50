# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds one target of tests/layers and checks the verdict:
#   cmake -D BUILD=<build tree> -D TARGET=<target> -D HEADER=<header> -D EXPECT=pass|fail -P expect.cmake
# A refusal must be the header not found while another target's include folder holds it, so that a
# target failing for another cause (a header renamed, say) does not pass as the layers' doing.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" --target "${TARGET}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "pass")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TARGET}: ${HEADER} was refused:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${TARGET}: ${HEADER} was let through")
else()
  file(GLOB holders "${BUILD}/include/*/${HEADER}")
  if(NOT holders)
    message(FATAL_ERROR "${TARGET}: no target holds ${HEADER}; the case names a header that is not there")
  endif()
  string(FIND "${output}" "${HEADER}: No such file or directory" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${TARGET}: failed, but not because ${HEADER} was out of reach:\n${output}")
  endif()
endif()
