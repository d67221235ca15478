# The input records' header (ormitra/model/Invoerrecords.h) refuses to compile
# in the calculation core. A one-line source that includes it is compiled
# once without any definition, which must succeed (so the source and its
# include path are sound), and then once with the definitions of each core
# library as its own sources get them, which must fail with the header's
# message. A library that lost its definition compiles the source and fails
# the test by name. Run with cmake -P; COMPILER is the C++ compiler, BRON the
# source tree, WERKMAP a folder to write the source in and KERN the core
# libraries as "library:definition,definition|library:...".
cmake_minimum_required(VERSION 3.25)

set(bron "${WERKMAP}/invoerrecords_in_kern.cpp")
file(WRITE "${bron}" "#include \"ormitra/model/Invoerrecords.h\"\n")
set(vast -std=c++20 -fsyntax-only -I "${BRON}" "${bron}")

execute_process(COMMAND "${COMPILER}" ${vast} RESULT_VARIABLE code ERROR_VARIABLE fout)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The header does not compile outside the core either:\n${fout}")
endif()

set(mislukt "")
string(REPLACE "|" ";" bibliotheken "${KERN}")
foreach(bib IN LISTS bibliotheken)
  if(bib STREQUAL "")
    continue()
  endif()
  string(REGEX MATCH "^[^:]*" naam "${bib}")
  string(REGEX REPLACE "^[^:]*:" "" definities "${bib}")
  string(REPLACE "," ";" definities "${definities}")
  set(vlaggen "")
  foreach(d IN LISTS definities)
    list(APPEND vlaggen "-D${d}")
  endforeach()
  execute_process(COMMAND "${COMPILER}" ${vlaggen} ${vast} RESULT_VARIABLE code ERROR_VARIABLE fout)
  if(code EQUAL 0)
    string(APPEND mislukt "${naam}: the input records' header compiled in it\n")
  elseif(NOT fout MATCHES "never on the input records")
    string(APPEND mislukt "${naam}: failed, but not with the header's refusal:\n${fout}\n")
  endif()
endforeach()
if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
