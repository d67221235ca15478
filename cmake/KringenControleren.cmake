# No two modules of one folder include each other: a module is a header and
# its source file (Naam.h, Naam.cpp), and a module that includes another
# which includes it back cannot be understood, built or tested without it.
# Run with cmake -P; BRONMAP is the source tree, MAP the folder checked.
cmake_minimum_required(VERSION 3.25)

file(GLOB bestanden RELATIVE "${BRONMAP}/${MAP}" "${BRONMAP}/${MAP}/*.h" "${BRONMAP}/${MAP}/*.cpp")
set(modules "")
foreach(bestand IN LISTS bestanden)
  get_filename_component(module "${bestand}" NAME_WE)
  list(APPEND modules "${module}")
  file(STRINGS "${BRONMAP}/${MAP}/${bestand}" regels REGEX "^[ \t]*#[ \t]*include[ \t]*\"${MAP}/[A-Za-z0-9_]+\\.h\"")
  foreach(regel IN LISTS regels)
    string(REGEX REPLACE "^.*\"${MAP}/([A-Za-z0-9_]+)\\.h\".*$" "\\1" doel "${regel}")
    if(NOT doel STREQUAL module)
      list(APPEND "nodig_${module}" "${doel}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES modules)

set(kringen "")
foreach(a IN LISTS modules)
  foreach(b IN LISTS "nodig_${a}")
    if(a STRLESS b AND DEFINED "nodig_${b}" AND a IN_LIST "nodig_${b}")
      string(APPEND kringen "  ${MAP}/${a} and ${MAP}/${b} include each other\n")
    endif()
  endforeach()
endforeach()
if(kringen)
  message(FATAL_ERROR "Modules that include each other:\n${kringen}")
endif()
