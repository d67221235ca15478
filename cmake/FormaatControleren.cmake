# Checks (or, with OPLOSSEN set, applies) the code style of .clang-format on
# every C++ source of the repository. Run with cmake -P; BRON is the
# repository root and CLANG_FORMAT the formatter, whose version is fixed so
# that every machine formats alike.
cmake_minimum_required(VERSION 3.25)

set(mappen platform common resources ormitra tarvelo tools tests bench)
set(bestanden "")
foreach(map IN LISTS mappen)
  if(IS_DIRECTORY "${BRON}/${map}")
    file(GLOB_RECURSE gevonden "${BRON}/${map}/*.cpp" "${BRON}/${map}/*.h")
    list(APPEND bestanden ${gevonden})
  endif()
endforeach()
# The layer check's own test tree holds includes written wrongly on purpose.
list(FILTER bestanden EXCLUDE REGEX "/tests/lagen/boom/")
list(SORT bestanden)

if(OPLOSSEN)
  # Twice: a first pass can realign a trailing comment that the second pass
  # then leaves as it is; after two the result no longer changes.
  execute_process(COMMAND "${CLANG_FORMAT}" -i ${bestanden} RESULT_VARIABLE rc)
  execute_process(COMMAND "${CLANG_FORMAT}" -i ${bestanden} RESULT_VARIABLE rc)
else()
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${bestanden}
                  RESULT_VARIABLE rc ERROR_VARIABLE fouten)
endif()
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: [^\n]*" regels "${fouten}")
  list(LENGTH regels n)
  list(JOIN regels "\n" lijst)
  message(FATAL_ERROR "${lijst}\n${n} place(s) differ from .clang-format; `make format` formats them.")
endif()
