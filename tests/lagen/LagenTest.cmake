# The layer check run on the small tree boom/ against the real layer table:
# each folder of the tree either passes or fails naming every faulty include
# with its file and line. Run with cmake -P; CONTROLE is the check script,
# LAGEN the table.
cmake_minimum_required(VERSION 3.25)

set(boom "${CMAKE_CURRENT_LIST_DIR}/boom")
# folder | the texts its report must hold, ";"-separated (none: it passes)
set(gevallen
  # the layer's own headers, a relative one, the standard library, a header
  # from outside the tree and a commented-out upward include are all fine
  "ormitra/model|"
  # a relative include of a layer below
  "ormitra/engine|"
  # a subfolder with its own row (platform/qt may include Qt) is not checked
  # as part of its parent
  "platform|"
  "platform/qt|"
  # the window toolkit in the calculation core, in angle brackets and quotes
  "ormitra/analyses|ormitra/analyses/Teken.h:4: includes QPainter from Qt,ormitra/analyses/Teken.h:6: includes QString from Qt,2 include(s) in ormitra/analyses"
  # the input library on the model
  "ormitra/invoer|"
  # the input records from the core, and a layer above with spaces around
  # the hash
  "ormitra/run|ormitra/run/Invoer.h:3: includes ormitra/invoer/Records.h from ormitra/invoer,ormitra/run/Opwaarts.h:5: includes ormitra/shell/Hoofd.h from ormitra/shell,2 include(s) in ormitra/run"
  # a window that reaches the engine past the run library, directly or
  # through a header of the run library that includes it
  "ormitra/plots|ormitra/plots/Plot.h:3: reaches ormitra/engine/Reken.h, which ormitra/plots may not include, through ormitra/run/Opwaarts.h,ormitra/plots/Plot.h:4: includes ormitra/engine/Reken.h from ormitra/engine,2 include(s) in ormitra/plots"
  # or through a header of the run library that windows may not include
  "ormitra/vensterkern|ormitra/vensterkern/Krommen.h:5: includes ormitra/run/Rekentoestand.h,2 include(s) in ormitra/vensterkern"
  # a header that reaches it two includes down, through headers found
  # beside each other, beside one whose includes stay clean
  "ormitra/output|ormitra/output/Lijst.h:4: reaches ormitra/run/Rekentoestand.h, which ormitra/output may not include, through ormitra/run/Keten.h,1 include(s) in ormitra/output"
  # the engine reached through a run header that includes this window
  # again: the cycle ends the walk
  "ormitra/shell|ormitra/shell/Hoofd.h:3: reaches ormitra/engine/Reken.h, which ormitra/shell may not include, through ormitra/run/Opwaarts.h,1 include(s) in ormitra/shell"
  # a folder without a row, reached through ../
  "tarvelo/core|tarvelo/core/Paal.h:2: includes losse/Iets.h, which lies in no folder of the layer table"
)

set(mislukt "")
foreach(geval IN LISTS gevallen)
  string(REPLACE "|" ";" delen "${geval}")
  list(GET delen 0 map)
  list(LENGTH delen n)
  set(verwacht "")
  if(n GREATER 1)
    list(GET delen 1 verwacht)
    string(REPLACE "," ";" verwacht "${verwacht}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DLAGEN=${LAGEN}" "-DBRONMAP=${boom}" "-DMAP=${map}" -P "${CONTROLE}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
  if(NOT verwacht AND NOT rc EQUAL 0)
    string(APPEND mislukt "${map} should pass but failed:\n${uit}\n")
  elseif(verwacht AND rc EQUAL 0)
    string(APPEND mislukt "${map} should fail but passed:\n${uit}\n")
  endif()
  foreach(tekst IN LISTS verwacht)
    string(FIND "${uit}" "${tekst}" plaats)
    if(plaats EQUAL -1)
      string(APPEND mislukt "${map}: report lacks \"${tekst}\":\n${uit}\n")
    endif()
  endforeach()
endforeach()

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
