# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers are the targets and their links: a header is reachable only through the target
# that lists it, and only by the targets that link that one (its PUBLIC links passed on, its
# PRIVATE ones not). An include against the layers is then a header the compiler does not find.
#
# Every target has an include folder of its own, build/<preset>/include/<target>/, which holds a
# link to each header among the target's sources under that header's path from the project's
# root ("platform/forms/engine.h"), and the headers CMake writes for it (tavix_include_dir). The
# folder is on the target's include path, PUBLIC for a library, so linking passes it on exactly
# as target_link_libraries says.

set(TAVIX_INCLUDE_ROOT "${PROJECT_BINARY_DIR}/include")

# tavix_include_dir(TARGET OUT): TARGET's include folder, where a header CMake writes for it goes
# (configure_file(x.h.in ${OUT}/app/x.h)).
function(tavix_include_dir target out)
  set(${out} "${TAVIX_INCLUDE_ROOT}/${target}" PARENT_SCOPE)
endfunction()

# tavix_declare_layers(): called once, after every folder is added (game/ adds sources to the
# board's target from its own folder). Links that a header left out of a target's sources are
# dropped, so the header stops being reachable at the next configure.
function(tavix_declare_layers)
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      tavix_include_dir(${target} root)
      file(GLOB_RECURSE old LIST_DIRECTORIES false "${root}/*")
      foreach(entry IN LISTS old)
        if(IS_SYMLINK "${entry}")
          file(REMOVE "${entry}")
        endif()
      endforeach()
      file(MAKE_DIRECTORY "${root}")
      get_target_property(sources ${target} SOURCES)
      get_target_property(target_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}" NORMALIZE)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" generated)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source}" ours)
        if(generated OR NOT ours OR NOT source MATCHES "\\.h$")
          continue()
        endif()
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE header)
        get_filename_component(link_dir "${root}/${header}" DIRECTORY)
        file(MAKE_DIRECTORY "${link_dir}")
        file(CREATE_LINK "${source}" "${root}/${header}" SYMBOLIC)
      endforeach()
      file(GLOB_RECURSE held LIST_DIRECTORIES false "${root}/*")
      if(NOT held)
        continue() # no header of its own: nothing to reach
      elseif(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
        target_include_directories(${target} PRIVATE "${root}")
      else()
        target_include_directories(${target} PUBLIC "${root}")
      endif()
    endforeach()
  endwhile()
endfunction()
