# ormitra-calc on a Culmann project whose right surface dips from the fill
# into the sand below it: the wedge analysis refuses the slope, and the tool
# prints the line the window's error list shows, and exits with 1.
#   cmake -DCALC=... -DFILE=... -DMAP=... -P calc_culmann_foutlijst.cmake
file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
execute_process(COMMAND "${FILE}" examples "${MAP}" RESULT_VARIABLE uitkomst)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "ormitra-file examples failed: ${uitkomst}")
endif()
# The surface point at 19 m, NAP 0 (2 m below the top, in the fill that
# reaches 3 m), goes to NAP -2: 4 m below the top, in the sand.
file(READ "${MAP}/ExampleCullmann.ormjob" project)
string(REPLACE "    1.90000000000000E+0001   0.00000000000000E+0000"
               "    1.90000000000000E+0001  -2.00000000000000E+0000" talud "${project}")
if(talud STREQUAL project)
  message(FATAL_ERROR "the surface point at 19 m is not in the example")
endif()
file(WRITE "${MAP}/Talud.ormjob" "${talud}")
execute_process(COMMAND "${CALC}" --plain "${MAP}/Talud.ormjob"
                RESULT_VARIABLE uitkomst ERROR_VARIABLE fouten OUTPUT_QUIET TIMEOUT 120)
if(NOT uitkomst EQUAL 1)
  message(FATAL_ERROR "ormitra-calc gave ${uitkomst}, not 1:\n${fouten}")
endif()
if(NOT fouten MATCHES "1: The slope runs through two layers of soil\\. This is NOT allowed\\..*It concerns the RIGHT side\\.")
  message(FATAL_ERROR "the error list's line is missing:\n${fouten}")
endif()
