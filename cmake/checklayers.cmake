# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that no source includes a header of a folder above it or beside it:
#   cmake -D ROOT=<source root> [-D GENERATED=<root of generated headers>] -D SOURCES=<list file>
#         [-D STAMP=<file>] -P checklayers.cmake
# The list file names one source a line, relative to ROOT. Every `#include "..."` or
# `#include <...>` that names a file under one of the roots (the quoted form is looked up beside
# the including file first, as the compiler does) must be in the includer's own folder or in a
# folder the table below lets it use. Every violation is printed as file:line, and the run fails.
# A source in a folder the table does not know fails too, so a new folder is given its place.
cmake_minimum_required(VERSION 3.25)

# The folders, each with the folders it may include besides its own; a folder not named here
# belongs to the longest named folder above it (app/manpage to app).
set(Layer_platform "")
set(Layer_platform/synth "")
set(Layer_platform/midi platform/synth)
set(Layer_platform/forms platform)
set(Layer_platform/window platform/forms platform)
set(Layer_sound platform/midi platform/forms platform)
set(Layer_board/art "")
set(Layer_board/art/generator "")
# frmTavix: its two halves, board/ and game/, are one library and use each other.
set(Layer_board game board/art sound platform/forms platform)
set(Layer_game board board/art sound platform/forms platform)
set(Layer_app board game board/art sound platform/window platform/forms platform/midi platform/synth platform)
set(Layer_bench sound platform/window platform/forms platform/midi platform/synth platform)
set(Layer_tests/support board game sound platform/forms platform/midi platform)
set(Layer_tests/windowsupport tests/support platform/window ${Layer_tests/support})
set(Layer_tests/compile board platform/forms platform)
set(Layer_tests/weston "")
set(Layer_tests tests/support tests/windowsupport ${Layer_app} app bench)

# The layer a path relative to a root belongs to, or "" where no named folder holds it.
function(layer_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  while(NOT folder STREQUAL "")
    if(DEFINED Layer_${folder})
      set(${out} "${folder}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

if(NOT ROOT OR NOT SOURCES)
  message(FATAL_ERROR "usage: cmake -D ROOT=<source root> -D SOURCES=<list file> -P checklayers.cmake")
endif()
set(source_root "${ROOT}")
set(roots "${ROOT}" ${GENERATED})
file(STRINGS "${SOURCES}" sources)
set(violations "")
foreach(source IN LISTS sources)
  layer_of("${source}" layer)
  if(layer STREQUAL "")
    string(APPEND violations "${source}: its folder has no place among the layers\n")
    continue()
  endif()
  get_filename_component(source_dir "${source_root}/${source}" DIRECTORY)
  file(STRINGS "${source_root}/${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(form "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(included "")
    if(form STREQUAL "\"" AND EXISTS "${source_dir}/${name}")
      cmake_path(SET included NORMALIZE "${source_dir}/${name}")
      cmake_path(RELATIVE_PATH included BASE_DIRECTORY "${source_root}")
    else()
      foreach(root IN LISTS roots)
        if(EXISTS "${root}/${name}")
          cmake_path(SET included NORMALIZE "${name}")
          break()
        endif()
      endforeach()
    endif()
    if(included STREQUAL "")
      continue() # a system or library header
    endif()
    layer_of("${included}" used)
    if(used STREQUAL layer OR used IN_LIST Layer_${layer})
      continue()
    endif()
    if(used STREQUAL "")
      set(used "a folder outside the layers")
    endif()
    string(APPEND violations "${source}:${number}: ${layer} may not include ${name} (${used})\n")
  endforeach()
endforeach()

if(NOT violations STREQUAL "")
  message(FATAL_ERROR "Includes against the layers (cmake/checklayers.cmake has the table):\n${violations}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
