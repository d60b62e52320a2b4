# Fails when a C++ file of the project is not formatted as clang-format 14
# formats it with the project's .clang-format.
#   cmake -DSOURCE_DIR=<source> -P check_format.cmake
# The files are found anew on every run, so a new one is checked without being
# named anywhere: in a git work tree, those git tracks and the untracked ones it
# does not ignore; elsewhere every one below the source folder. Either way,
# hidden folders and build folders (any holding a CMakeCache.txt) are left out.
# Configured templates (*.in) are not C++ until configured and are not checked.
cmake_minimum_required(VERSION 3.25)

# Another version may format the same file otherwise, so the check takes this one.
set(version 14)
set(install_hint "clang-format ${version} is needed to check the formatting: bash scripts/setup.sh installs clang-format-${version}")
set(patterns *.cpp *.h *.hpp *.cc)

cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE)
string(REGEX REPLACE "/$" "" SOURCE_DIR "${SOURCE_DIR}")
file(REAL_PATH "${SOURCE_DIR}" real_source)

find_program(CLANG_FORMAT NAMES clang-format-${version} clang-format)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "${install_hint}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE found RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT found MATCHES "version ${version}\\.")
  string(REGEX MATCH "[^\n]*" found "${found}")
  message(FATAL_ERROR "${install_hint}; ${CLANG_FORMAT} is \"${found}\"")
endif()

# The candidates, relative to the source folder.
set(listed_by_git FALSE)
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
    RESULT_VARIABLE code OUTPUT_VARIABLE top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(code EQUAL 0)
    file(REAL_PATH "${top}" top)
  endif()
  # Only the work tree's own top: a source folder inside another work tree
  # (unpacked there, or a build's scratch tree) is not listed by that tree.
  if(code EQUAL 0 AND top STREQUAL real_source)
    execute_process(
      COMMAND ${GIT} -c core.quotepath=off -C ${SOURCE_DIR} ls-files --cached --others --exclude-standard -- ${patterns}
      RESULT_VARIABLE code OUTPUT_VARIABLE listing ERROR_VARIABLE error)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "git cannot list the files of ${SOURCE_DIR}: ${error}")
    endif()
    string(REGEX REPLACE "\n$" "" listing "${listing}")
    string(REPLACE "\n" ";" candidates "${listing}")
    set(listed_by_git TRUE)
  endif()
endif()
if(NOT listed_by_git)
  list(TRANSFORM patterns PREPEND "${SOURCE_DIR}/" OUTPUT_VARIABLE globs)
  file(GLOB_RECURSE candidates RELATIVE "${SOURCE_DIR}" ${globs})
endif()

# Whether a folder (relative to the source folder, not the source folder
# itself) is a build folder or lies in one or in a hidden folder.
function(left_out folder out)
  while(NOT folder STREQUAL "")
    get_filename_component(name "${folder}" NAME)
    if(name MATCHES "^\\." OR EXISTS "${SOURCE_DIR}/${folder}/CMakeCache.txt")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

set(files)
foreach(file IN LISTS candidates)
  # A tracked file deleted in the work tree is listed but not there.
  if(NOT EXISTS "${SOURCE_DIR}/${file}")
    continue()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  left_out("${folder}" out)
  if(NOT out)
    list(APPEND files "${file}")
  endif()
endforeach()
if(NOT files)
  message(FATAL_ERROR "found no C++ files below ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
list(LENGTH files count)
if(NOT code EQUAL 0)
  # clang-format names each file once for each place it would change.
  string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" places "${output}")
  list(TRANSFORM places REPLACE ":[0-9]+:[0-9]+: error: .*" "")
  list(REMOVE_DUPLICATES places)
  list(JOIN places "\n  " wrong)
  message(FATAL_ERROR "${output}\nNot formatted as clang-format ${version} formats them with .clang-format "
    "(clang-format -i FILE):\n  ${wrong}")
endif()
message(STATUS "${count} C++ files formatted as clang-format ${version} formats them")
