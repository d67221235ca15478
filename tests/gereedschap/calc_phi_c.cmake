# ormitra-calc --phi-c takes the reduction where the start dialog offers it
# and refuses it, with the reason and no report, where the dialog does not:
# the simple example (coefficients computed by the program) gets its phi-c
# section; the reliability example, a probabilistic calculation, is refused
# as a wrong command line.
#   cmake -DCALC=... -DFILE=... -DMAP=... -P calc_phi_c.cmake
include("${CMAKE_CURRENT_LIST_DIR}/Calc.cmake")
voorbeelden_schrijven()

calc_verwacht(0 fouten --plain --phi-c "${MAP}/ExampleSimple.ormjob")
file(READ "${MAP}/ExampleSimple.ormrep" rapport)
if(NOT rapport MATCHES "safety for collapse by phi-c reduction")
  message(FATAL_ERROR "the report of the simple example lacks its phi-c section")
endif()

calc_verwacht(3 fouten --plain --phi-c "${MAP}/ExampleAFDA.ormjob")
if(NOT fouten MATCHES "--phi-c: a probabilistic calculation has no phi-c reduction")
  message(FATAL_ERROR "the refusal does not give its reason:\n${fouten}")
endif()
if(EXISTS "${MAP}/ExampleAFDA.ormrep")
  message(FATAL_ERROR "a refused run wrote a report")
endif()
