# What the scripts that try ormitra-calc share (included by them; CALC, FILE
# and MAP are theirs).

# The built-in examples written to a fresh MAP.
function(voorbeelden_schrijven)
  file(REMOVE_RECURSE "${MAP}")
  file(MAKE_DIRECTORY "${MAP}")
  execute_process(COMMAND "${FILE}" examples "${MAP}" RESULT_VARIABLE uitkomst)
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "ormitra-file examples failed: ${uitkomst}")
  endif()
endfunction()

# ormitra-calc with the arguments after the first two; the script fails
# unless it exits with verwacht. What it wrote to standard error goes to the
# variable named by fouten.
function(calc_verwacht verwacht fouten)
  execute_process(COMMAND "${CALC}" ${ARGN} RESULT_VARIABLE uitkomst ERROR_VARIABLE tekst OUTPUT_QUIET TIMEOUT 300)
  if(NOT uitkomst EQUAL verwacht)
    message(FATAL_ERROR "ormitra-calc ${ARGN} gave ${uitkomst}, not ${verwacht}:\n${tekst}")
  endif()
  set(${fouten} "${tekst}" PARENT_SCOPE)
endfunction()
