# The calculation core cannot reach the input: no object of its libraries
# refers to anything the input library (ormitra/invoer) defines, the input
# records first of all, which are defined there alone. Every symbol the
# input library defines for others (code, data, read-only data) is looked up
# among the undefined symbols of each core object; every hit is reported as
# "<object>: <symbol>" and fails the test. Symbols that many objects may
# each define (inline functions, template instances) are no sign of either
# side and are left out.
#
# Run with cmake -P; NM is the nm program, INVOER the input library's
# archive, KERN the core's archives or objects as "path|path|...".
cmake_minimum_required(VERSION 3.25)

find_program(CXXFILT NAMES c++filt)

# The defined symbols of the input library, mangled, each as a variable:
# mangled names hold only letters, digits, '_', '.' and '$'.
execute_process(COMMAND "${NM}" --defined-only --extern-only "${INVOER}"
  OUTPUT_VARIABLE uit RESULT_VARIABLE rc ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm could not read ${INVOER}:\n${fout}")
endif()
string(REPLACE "\n" ";" regels "${uit}")
set(aantal 0)
foreach(regel IN LISTS regels)
  if(regel MATCHES "^[0-9a-fA-F]+ [TDBRC] ([^ ]+)$")
    set("invoer_${CMAKE_MATCH_1}" 1)
    math(EXPR aantal "${aantal} + 1")
  endif()
endforeach()
# The check means nothing if the records were not found where they live.
if(NOT DEFINED "invoer__ZN7ormitra13InvoerRecordsE")
  message(FATAL_ERROR "${INVOER} defines no ormitra::InvoerRecords among its ${aantal} symbols: the input records are not where the check looks")
endif()

set(treffers "")
string(REPLACE "|" ";" kern "${KERN}")
foreach(bestand IN LISTS kern)
  if(bestand STREQUAL "")
    continue()
  endif()
  execute_process(COMMAND "${NM}" --undefined-only -A "${bestand}"
    OUTPUT_VARIABLE uit RESULT_VARIABLE rc ERROR_VARIABLE fout)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm could not read ${bestand}:\n${fout}")
  endif()
  string(REPLACE "\n" ";" regels "${uit}")
  foreach(regel IN LISTS regels)
    # The match is taken first: a condition's arguments are expanded before
    # the match of the same condition is made.
    if(NOT regel MATCHES "^(.+): +U ([^ ]+)$")
      continue()
    endif()
    set(object "${CMAKE_MATCH_1}")
    set(symbool "${CMAKE_MATCH_2}")
    if(DEFINED "invoer_${symbool}")
      if(CXXFILT)
        execute_process(COMMAND "${CXXFILT}" "${symbool}" OUTPUT_VARIABLE symbool OUTPUT_STRIP_TRAILING_WHITESPACE)
      endif()
      cmake_path(GET object FILENAME kort)
      string(APPEND treffers "${kort}: ${symbool}\n")
    endif()
  endforeach()
endforeach()
if(treffers)
  message(FATAL_ERROR "Objects of the calculation core refer to the input library:\n${treffers}")
endif()
message(STATUS "No object of the core refers to any of the ${aantal} symbols of the input library")
