# One library per folder. A core library takes every .cpp of its folder, links
# only the standard library and the core libraries below it, and so cannot
# include a Qt header: Qt's include folders are not on its path.
# REKENKERN marks a library of the calculation core (model, engine,
# analyses, run): its own sources, and only those, are compiled with
# ORMITRA_REKENKERN, so that the input records' header
# (ormitra/invoer/Invoerrecords.h) refuses to compile in them, reached
# directly or through another header. The core links no input library
# either, and no object of it refers to one (the ctest
# invoerrecords_buiten_rekenkern). The run works on its own copy of the
# input, which the layers above fill; the tests and tools above see both.
function(ormitra_kernbibliotheek naam)
  cmake_parse_arguments(ARG "REKENKERN" "" "HANGT_AF_VAN" ${ARGN})
  file(GLOB bronnen CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(bronnen)
    add_library(${naam} STATIC ${bronnen})
    target_include_directories(${naam} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${naam} PUBLIC ${ARG_HANGT_AF_VAN})
  else()
    add_library(${naam} INTERFACE)
    target_include_directories(${naam} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${naam} INTERFACE ${ARG_HANGT_AF_VAN})
  endif()
  if(ARG_REKENKERN)
    target_compile_definitions(${naam} PRIVATE ORMITRA_REKENKERN)
  endif()
  if(ORMITRA_INDEXCONTROLE)
    if(bronnen)
      target_compile_definitions(${naam} PUBLIC ORMITRA_INDEXCONTROLE=1)
    else()
      target_compile_definitions(${naam} INTERFACE ORMITRA_INDEXCONTROLE=1)
    endif()
  endif()
endfunction()

# One test executable per library: every .cpp of tests/<folder>. Its main
# program (tests/steun) puts the program's start state back before every
# test, with the parts of the libraries it links.
function(ormitra_testprogramma naam map)
  cmake_parse_arguments(ARG "" "GESCHUD_ZONDER" "BIBLIOTHEKEN" ${ARGN})
  file(GLOB_RECURSE bronnen CONFIGURE_DEPENDS "${map}/*.cpp")
  if(NOT bronnen)
    return()
  endif()
  add_executable(${naam} ${bronnen})
  set(delen beginstand)
  foreach(bib IN LISTS ARG_BIBLIOTHEKEN)
    get_property(d GLOBAL PROPERTY ORMITRA_BEGINSTAND_${bib})
    list(APPEND delen ${d})
  endforeach()
  list(REMOVE_DUPLICATES delen)
  target_link_libraries(${naam} PRIVATE ${delen} ${ARG_BIBLIOTHEKEN} ormitra_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${naam} PRIVATE
    ORMITRA_BRONMAP="${PROJECT_SOURCE_DIR}"
    ORMITRA_TESTMAP="${map}")
  if(ORMITRA_SANITIZERS)
    # The sanitizer build runs the whole program in few processes, in its
    # order: the leak check at the end of each process scans the large
    # stores and would cost a second per test. Four quarters (gtest's
    # shards) run side by side, so that none runs for minutes.
    foreach(deel 1 2 3 4)
      math(EXPR index "${deel} - 1")
      add_test(NAME ${naam}_${deel} COMMAND ${naam} --gtest_brief=1)
      set_tests_properties(${naam}_${deel} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=4;GTEST_SHARD_INDEX=${index}")
    endforeach()
    return()
  endif()
  gtest_discover_tests(${naam} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # Above, every test runs in a process of its own. Here all of them run in
  # one process in a random order, so a test that depends on what another
  # left behind fails. gtest prints the order's seed; GTEST_RANDOM_SEED=<seed>
  # (or --gtest_random_seed) gives the same order again.
  # GESCHUD_ZONDER names (a gtest filter) long tests that only read their
  # own inputs; they run in their own processes only, side by side, so that
  # the shuffled run stays short. The run is cut in two halves (gtest's
  # shards), each a process of its own, so that no test of make test runs
  # for minutes on a small machine: _geschud_1 and _geschud_2.
  set(zonder)
  if(ARG_GESCHUD_ZONDER)
    set(zonder "--gtest_filter=-${ARG_GESCHUD_ZONDER}")
  endif()
  foreach(deel 1 2)
    math(EXPR index "${deel} - 1")
    add_test(NAME ${naam}_geschud_${deel} COMMAND ${naam} --gtest_shuffle --gtest_brief=1 ${zonder})
    set_tests_properties(${naam}_geschud_${deel} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# The Qt headers nearly every window source includes, precompiled for the
# target (a library or test program with sources of its own).
function(ormitra_vensterkoppen doel)
  if(NOT TARGET ${doel})
    return()
  endif()
  get_target_property(soort ${doel} TYPE)
  if(soort STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${doel} PRIVATE
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QLabel>
    <QLineEdit> <QMenu> <QPainter> <QPushButton> <QString> <QTableWidget> <QVBoxLayout> <QWidget>
    <functional> <memory> <string> <vector>)
endfunction()

# A library whose windows make themselves known by a static object in their
# own file (ORMITRA_INVOERVENSTER), which nothing else refers to: the linker
# would leave such files of a static library out, so every program of the
# project takes the library whole. Called once every target exists; a
# program that does not link the library is not changed by it.
function(ormitra_geheel_koppelen bibliotheek)
  set(mappen "${PROJECT_SOURCE_DIR}")
  while(mappen)
    list(POP_FRONT mappen map)
    get_property(doelen DIRECTORY "${map}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(doel IN LISTS doelen)
      get_target_property(soort ${doel} TYPE)
      if(soort STREQUAL "EXECUTABLE" OR soort STREQUAL "SHARED_LIBRARY" OR soort STREQUAL "MODULE_LIBRARY")
        set_property(TARGET ${doel} PROPERTY LINK_LIBRARY_OVERRIDE_${bibliotheek} WHOLE_ARCHIVE)
      endif()
    endforeach()
    get_property(onder DIRECTORY "${map}" PROPERTY SUBDIRECTORIES)
    list(APPEND mappen ${onder})
  endwhile()
endfunction()
