# ormitra-calc has no window: no one answers a question, so it asks none. It
# tells each warning after a phase in full, without "Stop with displaying
# warning messages?", on the simple example, whose wall falls short in its
# last phase.
#   cmake -DCALC=... -DFILE=... -DMAP=... -P calc_vraagt_niets.cmake
include("${CMAKE_CURRENT_LIST_DIR}/Calc.cmake")
voorbeelden_schrijven()
calc_verwacht(0 fouten --plain "${MAP}/ExampleSimple.ormjob")
if(NOT fouten MATCHES "does NOT suffice")
  message(FATAL_ERROR "the warning after the phase is missing:\n${fouten}")
endif()
if(fouten MATCHES "Stop with displaying")
  message(FATAL_ERROR "ormitra-calc asks a question no one can answer:\n${fouten}")
endif()
