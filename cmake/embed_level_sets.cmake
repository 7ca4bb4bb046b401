# Writes the shipped level sets' table for library/shipped_level_sets.cpp, at build time:
#   cmake -DFOLDER=<data/levels> -DSETS=<id,id,...> -DOUTPUT=<table.inc> -P embed_level_sets.cmake
# Each set is the file FOLDER/<id>.tevrin, its bytes as they are, one line of the file to a line
# of the table; the sets in the order of SETS. The output is written only when it changes, so
# that nothing is compiled again for a build that changed no set.

string(REPLACE "," ";" sets "${SETS}")
set(arrays "")
set(entries "")
set(index 0)
foreach(id IN LISTS sets)
  if(NOT id MATCHES "^[a-z0-9]+(-[a-z0-9]+)*$")
    message(FATAL_ERROR "embed_level_sets.cmake: '${id}' is no set id (lower-case words joined by '-')")
  endif()
  set(file "${FOLDER}/${id}.tevrin")
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "embed_level_sets.cmake: ${file} is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REPLACE "'\\x0a'," "'\\x0a',\n    " bytes "${bytes}")
  string(REGEX REPLACE "\n    $" "" bytes "${bytes}")
  string(APPEND arrays "constexpr char setBytes${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${id}\", \"${id}.tevrin\", {setBytes${index}, sizeof setBytes${index}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(table "// Written by cmake/embed_level_sets.cmake from data/levels/ at build time.\n${arrays}\nconstexpr ShippedLevelSet shippedSets[] = {\n${entries}};\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL table)
  file(WRITE "${OUTPUT}" "${table}")  # file(WRITE) makes the folders it needs
endif()
