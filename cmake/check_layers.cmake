# Fails when a source file includes a header its folder may not read.
#   cmake -DSOURCE_DIR=<source> -P check_layers.cmake
# The layers, bottom first: a layer may include its own headers and those of
# the layers below it; never those above it, nor tools/ or tests/, which stand
# beside the layers and may include any of them. The database builder runs
# before the store is built, so it reads only game/ and platform/.
#
# Every spelling counts: "x/…" and <x/…>, blanks around the '#', and a path
# relative to the including file ("../x/…"). An include through a macro is not
# followed. Generated headers are checked in their templates (*.in); the word
# counts the builder writes include only standard headers.
cmake_minimum_required(VERSION 3.25)

set(layers platform game store rules main_window windows app)

# What each checked folder may include besides its own headers.
set(below)
foreach(layer IN LISTS layers)
  set(may_include_${layer} ${below})
  list(PREPEND below ${layer})
endforeach()
set(may_include_tools/dbbuilder game platform)
set(checked ${layers} tools/dbbuilder)

cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE)
string(REGEX REPLACE "/$" "" SOURCE_DIR "${SOURCE_DIR}")

# The project folder that holds path (relative to SOURCE_DIR), or empty when
# it names no project folder (a system or Qt header, a generated one).
function(folder_of path out)
  foreach(folder IN LISTS checked ITEMS tools tests)
    if(path MATCHES "^${folder}/")
      set(${out} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The file an include names, as the compiler looks for it: a quoted name
# beside the including file first, then from the source folder, which is the
# one include folder the targets share.
function(resolve source name quoted out)
  get_filename_component(dir "${source}" DIRECTORY)
  cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE beside)
  if(quoted AND (name MATCHES "^\\.\\.?/" OR EXISTS "${beside}"))
    set(${out} ${beside} PARENT_SCOPE)
  else()
    cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE found)
    set(${out} ${found} PARENT_SCOPE)
  endif()
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*(<([^>]*)>|\"([^\"]*)\")")
set(wrong)
foreach(folder IN LISTS checked)
  file(GLOB_RECURSE sources
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp
    ${SOURCE_DIR}/${folder}/*.cc ${SOURCE_DIR}/${folder}/*.in)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "${include_line}")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "${include_line}" _ "${line}")
      set(angled "${CMAKE_MATCH_2}")
      set(quoted "${CMAKE_MATCH_3}")
      if(NOT angled STREQUAL "")
        resolve("${source}" "${angled}" FALSE target)
      else()
        resolve("${source}" "${quoted}" TRUE target)
      endif()
      file(RELATIVE_PATH target "${SOURCE_DIR}" "${target}")
      folder_of("${target}" included)
      if(included AND NOT included STREQUAL folder AND NOT included IN_LIST may_include_${folder})
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
        string(STRIP "${line}" line)
        set(allowed ${folder} ${may_include_${folder}})
        list(JOIN allowed ", " allowed)
        list(APPEND wrong "${name}: ${line} (${folder} may not read ${included}, only ${allowed})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  list(JOIN below " -> " order)
  message(FATAL_ERROR "includes against the layer order ${order}:\n  ${text}")
endif()
