# Runs the formatting check on small trees, in git and outside it, and fails
# unless it refuses exactly the misformatted C++ files it should see, naming
# them, and passes the rest.
#   cmake -DCHECK=<check_format.cmake> -DSTYLE=<.clang-format> -DWORK_DIR=<scratch folder> -P check_format_test.cmake
cmake_minimum_required(VERSION 3.25)

set(good "int main() { return 0; }\n")
set(bad "int  main( ){return 0;}\n")

# A fresh tree with the project's style and the given files: path|content name.
function(make_tree tree)
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  configure_file(${STYLE} ${tree}/.clang-format COPYONLY)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 path)
    list(GET fields 1 content)
    file(WRITE ${tree}/${path} "${${content}}")
  endforeach()
endfunction()

function(run_check tree code_out output_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${code_out} ${code} PARENT_SCOPE)
  set(${output_out} "${output}" PARENT_SCOPE)
endfunction()

set(failures)
# Refused, naming exactly the files in `named` among those in `all`.
function(expect_refused case tree named all)
  run_check(${tree} code output)
  if(code EQUAL 0)
    list(APPEND failures "${case}: should be refused")
  endif()
  foreach(file IN LISTS all)
    string(FIND "${output}" "\n  ${file}" at)
    if(file IN_LIST named AND at EQUAL -1)
      list(APPEND failures "${case}: ${file} should be named, but:\n${output}")
    elseif(NOT file IN_LIST named AND NOT at EQUAL -1)
      list(APPEND failures "${case}: ${file} should not be named, but:\n${output}")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
function(expect_passed case tree)
  run_check(${tree} code output)
  if(NOT code EQUAL 0)
    list(APPEND failures "${case}: should pass, but:\n${output}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Outside git (the scratch tree lies in a build folder, never a work tree's
# top): every file below, build folders, hidden folders and templates aside.
set(plain ${WORK_DIR}/plain)
set(skipped "build-x/CMakeCache.txt|good" "build-x/gen/moc.cpp|bad" ".cache/x.cpp|bad" "store/v.h.in|bad")
set(all a.cpp deep/er/b.h c.hpp d.cc build-x/gen/moc.cpp .cache/x.cpp store/v.h.in)
make_tree(${plain} "a.cpp|good" "deep/er/b.h|bad" "c.hpp|good" "d.cc|bad" ${skipped})
expect_refused("outside git" ${plain} "deep/er/b.h;d.cc" "${all}")
make_tree(${plain} "a.cpp|good" "deep/er/b.h|good" ${skipped})
expect_passed("outside git, all formatted" ${plain})
make_tree(${plain} ${skipped})
expect_refused("outside git, no C++ file" ${plain} "" "${all}")

find_program(GIT git)
if(GIT)
  # In git: the tracked files and the untracked ones git does not ignore; a
  # tracked file deleted from the work tree is no failure.
  set(repo ${WORK_DIR}/repo)
  make_tree(${repo} "tracked.cpp|good" "gone.cpp|good" "old.h|bad" "new/fresh.cpp|bad" "ignored/x.cpp|bad"
    "out/CMakeCache.txt|good" "out/moc.cpp|bad")
  file(WRITE ${repo}/.gitignore "ignored/\n")
  execute_process(COMMAND ${GIT} init -q WORKING_DIRECTORY ${repo} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GIT} add tracked.cpp gone.cpp old.h WORKING_DIRECTORY ${repo} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${repo}/gone.cpp)
  set(all tracked.cpp old.h new/fresh.cpp ignored/x.cpp out/moc.cpp)
  expect_refused("in git" ${repo} "old.h;new/fresh.cpp" "${all}")
  file(WRITE ${repo}/old.h "${good}")
  file(WRITE ${repo}/new/fresh.cpp "${good}")
  expect_passed("in git, all formatted" ${repo})
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "the formatting check is wrong on:\n  ${text}")
endif()
