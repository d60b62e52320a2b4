# Runs the layer check on a tree of one source file for each case below, and
# fails unless it refuses exactly the wrong includes, naming their files.
#   cmake -DCHECK=<check_layers.cmake> -DWORK_DIR=<scratch folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: the verdict, the file that includes, its include line.
set(cases
  "refuse|store/a.cpp|#include \"main_window/design_geometry.h\""
  "refuse|store/a.cpp|#include <main_window/design_geometry.h>"
  "refuse|store/a.h|#include <main_window/design_geometry.h>"
  "refuse|store/a.h.in|#include <rules/new_game.h>"
  "refuse|store/a.cpp|# include \"main_window/design_geometry.h\""
  "refuse|store/a.cpp|  #  include <main_window/design_geometry.h>"
  "refuse|store/a.cpp|#\tinclude\t<main_window/design_geometry.h>"
  "refuse|store/a.cpp|#include<main_window/design_geometry.h>"
  "refuse|store/a.cpp|#include \"../main_window/design_geometry.h\""
  "refuse|store/deep/a.cpp|#include \"../../main_window/design_geometry.h\""
  "refuse|store/a.cpp|#include <store/../main_window/design_geometry.h>"
  "refuse|game/a.h|#include \"store/game_database.h\""
  "refuse|platform/a.cpp|#include <game/game_state.h>"
  "refuse|rules/a.cpp|#include \"windows/oprog.h\""
  "refuse|store/a.cpp|#include \"tools/dbbuilder/word_encoder.h\""
  "refuse|main_window/a.cpp|#include \"tests/support/recording_game_view.h\""
  "refuse|tools/dbbuilder/a.cpp|#include \"store/game_database.h\""
  "refuse|tools/dbbuilder/a.cpp|#include <rules/new_game.h>"
  "accept|store/a.cpp|#include \"store/best_players.h\""
  "accept|store/a.cpp|#include <game/game_state.h>"
  "accept|store/a.cpp|#include \"../platform/cp1251.h\""
  "accept|store/a.cpp|#include \"word_decoder.h\""
  "accept|store/a.cpp|#include \"expected_word_counts.h\""
  "accept|store/a.cpp|#include <QtCore/QString>"
  "accept|store/a.cpp|#include <sys/stat.h>"
  "accept|store/a.cpp|// #include \"main_window/design_geometry.h\""
  "accept|app/a.cpp|#include <windows/oprog.h>"
  "accept|tools/dbbuilder/a.cpp|#include \"game/database_layout.h\""
  "accept|tools/dbbuilder/a.cpp|#include <platform/cp1251.h>"
  "accept|tools/pictures/a.cpp|#include \"main_window/design_geometry.h\""
  "accept|tests/store/a.cpp|#include <main_window/design_geometry.h>"
)

set(failures)
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 verdict)
  list(GET fields 1 file)
  list(GET fields 2 line)

  set(tree ${WORK_DIR}/${number})
  file(REMOVE_RECURSE ${tree})
  foreach(folder platform game store rules main_window windows app tools/dbbuilder tests)
    file(MAKE_DIRECTORY ${tree}/${folder})
  endforeach()
  file(WRITE ${tree}/${file} "${line}\n")

  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "refuse")
    string(FIND "${output}" "${file}: " named)
    if(code EQUAL 0 OR named EQUAL -1)
      list(APPEND failures "${file}: ${line}  should be refused with its file named")
    endif()
  elseif(NOT code EQUAL 0)
    list(APPEND failures "${file}: ${line}  should pass, but:\n${output}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "the layer check is wrong on:\n  ${text}")
endif()
