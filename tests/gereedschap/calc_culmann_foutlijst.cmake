# ormitra-calc on a Culmann project whose right surface dips from the fill
# into the sand below it: the wedge analysis refuses the slope, and the tool
# prints the line the window's error list shows, and exits with 1.
#   cmake -DCALC=... -DFILE=... -DMAP=... -P calc_culmann_foutlijst.cmake
include("${CMAKE_CURRENT_LIST_DIR}/Calc.cmake")
voorbeelden_schrijven()
# The surface point at 19 m, NAP 0 (2 m below the top, in the fill that
# reaches 3 m), goes to NAP -2: 4 m below the top, in the sand.
file(READ "${MAP}/ExampleCullmann.ormjob" project)
string(REPLACE "    1.90000000000000E+0001   0.00000000000000E+0000"
               "    1.90000000000000E+0001  -2.00000000000000E+0000" talud "${project}")
if(talud STREQUAL project)
  message(FATAL_ERROR "the surface point at 19 m is not in the example")
endif()
file(WRITE "${MAP}/Talud.ormjob" "${talud}")
calc_verwacht(1 fouten --plain "${MAP}/Talud.ormjob")
if(NOT fouten MATCHES "1: The slope runs through two layers of soil\\. This is NOT allowed\\..*It concerns the RIGHT side\\.")
  message(FATAL_ERROR "the error list's line is missing:\n${fouten}")
endif()
