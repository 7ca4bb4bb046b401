# Each folder of the game may include only the layers below it. Run as
#   cmake -DTOP=<source folder> -P check_layers.cmake
# and fails with one line per include that points the wrong way, and per use of a name that a
# layer must be given instead of reading it.
#
# The arrows: core <- library <- render <- app and dialogs; platform is reached from all but
# core; res (tables and pictures) from app and dialogs. The link lists of the targets keep
# foreign headers off most include paths; this check covers what a shared include root cannot:
# one folder of our own tree reaching into another.

# folder, then the regular expression that every quoted include of it must match
set(rules
  "core"     "^core/"
  "library"  "^(core|library)/|^platform/(data_folder|outcome|plain_words|profile|regular_file|shader_cache|utc_clock|win_history_file)\\.h$"
  "platform" "^platform/"
  "render"   "^(core|library|platform|render)/"
  "dialogs"  "^(core|library|platform|dialogs|res)/"
  "app"      "^(core|library|platform|render|dialogs|app|res)/"
  "res"      "^res/"
)
# Angle-bracket includes that only the named folders may use.
set(system_rules
  "GL/|EGL/"  "^(render|platform)$"
  "^Q"        "^(platform|render|dialogs|app|res)$"
)
# Headers of one layer that a layer above must still not see: a dialog shows what it is given
# and never reads the play, the renderer's settings or the program-wide game list; the renderer
# draws the scene it is given and never reads the play.
set(forbidden
  "dialogs"  "^core/(play_state|levels)\\.h$"
  "render"   "^core/play_state\\.h$"
)
# Names that a layer must not use although a header it may include declares them: a dialog
# takes the offering rule and the verdicts' types from library/solvability.h, never the scan
# of the program-wide list nor the rule's forms over it. Comments are not searched.
set(word_start "(^|[^A-Za-z0-9_])")
set(word_end "([^A-Za-z0-9_]|$)")
set(forbidden_names
  "dialogs"  "${word_start}(gameList|startSolvabilityScan|stopSolvabilityScan|solvabilityOf|solvabilityScanDone|solvabilityGeneration)${word_end}"
  "dialogs"  "${word_start}(firstUnsolvedSolvableGame|offeredGameCount|firstOfferedChoice)[ \t]*\\([ \t]*\\)"
)

set(failures "")
list(LENGTH rules count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET rules ${i} folder)
  list(GET rules ${j} allowed)
  file(GLOB sources "${TOP}/${folder}/*.h" "${TOP}/${folder}/*.cpp")
  foreach(source ${sources})
    list(LENGTH forbidden_names ncount)
    math(EXPR nlast "${ncount} - 1")
    foreach(k RANGE 0 ${nlast} 2)
      math(EXPR l "${k} + 1")
      list(GET forbidden_names ${k} nfolder)
      list(GET forbidden_names ${l} pattern)
      if(folder STREQUAL nfolder)
        file(STRINGS "${source}" code_lines)
        foreach(code_line ${code_lines})
          string(REGEX REPLACE "//.*$" "" code "${code_line}")
          if(code MATCHES "${pattern}")
            list(APPEND failures "${source}: uses ${CMAKE_MATCH_2}; ${folder}/ gets the game list and its verdicts as arguments")
          endif()
        endforeach()
      endif()
    endforeach()
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        if(NOT header MATCHES "${allowed}")
          list(APPEND failures "${source}: includes \"${header}\", which ${folder}/ must not reach")
        endif()
        list(LENGTH forbidden fcount)
        math(EXPR flast "${fcount} - 1")
        foreach(k RANGE 0 ${flast} 2)
          math(EXPR l "${k} + 1")
          list(GET forbidden ${k} ffolder)
          list(GET forbidden ${l} fheader)
          if(folder STREQUAL ffolder AND header MATCHES "${fheader}")
            list(APPEND failures "${source}: includes \"${header}\", which ${folder}/ must not reach")
          endif()
        endforeach()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        list(LENGTH system_rules scount)
        math(EXPR slast "${scount} - 1")
        foreach(k RANGE 0 ${slast} 2)
          math(EXPR l "${k} + 1")
          list(GET system_rules ${k} pattern)
          list(GET system_rules ${l} folders)
          if(header MATCHES "${pattern}" AND NOT folder MATCHES "${folders}")
            list(APPEND failures "${source}: includes <${header}>, which ${folder}/ must not use")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
endforeach()

# Within app/, two files (a header and its source count as one) never include each other: the
# owners of a play call one way, and the view and the desktop front end know each other only
# through the screen interface.
cmake_policy(SET CMP0057 NEW)
file(GLOB app_sources "${TOP}/app/*.h" "${TOP}/app/*.cpp")
set(app_units "")
foreach(source ${app_sources})
  get_filename_component(unit "${source}" NAME_WE)
  list(APPEND app_units "${unit}")
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
  foreach(line ${lines})
    if(line MATCHES "\"app/([^\".]+)\\.h\"" AND NOT CMAKE_MATCH_1 STREQUAL unit)
      list(APPEND uses_${unit} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES app_units)
foreach(unit ${app_units})
  foreach(used ${uses_${unit}})
    if(unit STRLESS used AND unit IN_LIST uses_${used})
      list(APPEND failures "app/${unit} and app/${used} include each other")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Includes against the direction of the layers:\n${text}")
endif()
message(STATUS "Every include follows the layers")
