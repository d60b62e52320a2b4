# Fails when a source file includes a header of a layer above its own. The
# layers, bottom first; a folder may include its own headers and those below.
#   cmake -DSOURCE_DIR=<source> -P check_layers.cmake
set(layers platform game store rules main_window windows app)

set(wrong)
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(rank RANGE ${last})
  list(GET layers ${rank} layer)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.in)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "^#include \"([a-z_]+)/" _ "${line}")
      list(FIND layers "${CMAKE_MATCH_1}" included)
      if(included GREATER rank)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        list(APPEND wrong "${name}: ${line} (${layer} lies below ${CMAKE_MATCH_1})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "includes against the layer order ${layers}:\n  ${text}")
endif()
