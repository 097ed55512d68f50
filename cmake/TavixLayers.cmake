# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tavix_check_layers()
#
# Called once, after every folder is added: the build runs cmake/checklayers.cmake over the
# sources of every target (each folder's own list) whenever one of them changes, and an include
# against the layers fails the build before the program is linked.
function(tavix_check_layers)
  set(folders "${PROJECT_SOURCE_DIR}")
  set(sources "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(target_sources ${target} SOURCES)
      get_target_property(target_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS target_sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}" NORMALIZE)
        # Only the project's own files, not what Qt writes into the build tree.
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" generated)
        if(source MATCHES "^${PROJECT_SOURCE_DIR}/.*\\.(cpp|h)$" AND NOT generated)
          list(APPEND sources "${source}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  set(relative "${sources}")
  list(TRANSFORM relative REPLACE "^${PROJECT_SOURCE_DIR}/" "")
  list(JOIN relative "\n" listing)
  set(list_file "${PROJECT_BINARY_DIR}/layers/sources.txt")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${listing}\n")

  set(stamp "${PROJECT_BINARY_DIR}/layers/checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DGENERATED=${TAVIX_GENERATED_DIR} -DSOURCES=${list_file}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/checklayers.cmake
    DEPENDS ${sources} "${list_file}" "${PROJECT_SOURCE_DIR}/cmake/checklayers.cmake"
    COMMENT "Checking the includes against the layers"
    VERBATIM)
  add_custom_target(tavix-layers ALL DEPENDS "${stamp}")
  add_dependencies(tavix tavix-layers)
endfunction()
