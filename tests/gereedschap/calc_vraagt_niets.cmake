# ormitra-calc has no window: no one answers a question, so it asks none. It
# tells each warning after a phase in full, without "Stop with displaying
# warning messages?", on the simple example, whose wall falls short in its
# last phase.
#   cmake -DCALC=... -DFILE=... -DMAP=... -P calc_vraagt_niets.cmake
file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
execute_process(COMMAND "${FILE}" examples "${MAP}" RESULT_VARIABLE uitkomst)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "ormitra-file examples failed: ${uitkomst}")
endif()
execute_process(COMMAND "${CALC}" --plain "${MAP}/ExampleSimple.ormjob"
                RESULT_VARIABLE uitkomst ERROR_VARIABLE fouten OUTPUT_QUIET TIMEOUT 120)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "ormitra-calc failed (${uitkomst}):\n${fouten}")
endif()
if(NOT fouten MATCHES "does NOT suffice")
  message(FATAL_ERROR "the warning after the phase is missing:\n${fouten}")
endif()
if(fouten MATCHES "Stop with displaying")
  message(FATAL_ERROR "ormitra-calc asks a question no one can answer:\n${fouten}")
endif()
