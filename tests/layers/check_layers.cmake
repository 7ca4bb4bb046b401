# Each folder of the game may include only the layers below it. Run as
#   cmake -DTOP=<source folder> -P check_layers.cmake
# and fails with one line per include that points the wrong way.
#
# The arrows: core <- library <- render <- app and dialogs; platform is reached from all but
# core; res (tables and pictures) from app and dialogs. The link lists of the targets keep
# foreign headers off most include paths; this check covers what a shared include root cannot:
# one folder of our own tree reaching into another.

# folder, then the regular expression that every quoted include of it must match
set(rules
  "core"     "^core/"
  "library"  "^(core|library)/|^platform/(outcome|profile|utc_clock)\\.h$"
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
# and never reads the play or the renderer's settings.
set(forbidden
  "dialogs"  "^core/play_state\\.h$"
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

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Includes against the direction of the layers:\n${text}")
endif()
message(STATUS "Every include follows the layers")
