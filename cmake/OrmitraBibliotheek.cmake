# One library per folder. A core library takes every .cpp of its folder, links
# only the standard library and the core libraries below it, and so cannot
# include a Qt header: Qt's include folders are not on its path.
function(ormitra_kernbibliotheek naam)
  cmake_parse_arguments(ARG "" "" "HANGT_AF_VAN" ${ARGN})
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
  if(ORMITRA_INDEXCONTROLE)
    if(bronnen)
      target_compile_definitions(${naam} PUBLIC ORMITRA_INDEXCONTROLE=1)
    else()
      target_compile_definitions(${naam} INTERFACE ORMITRA_INDEXCONTROLE=1)
    endif()
  endif()
endfunction()

# One test executable per library: every .cpp of tests/<folder>.
function(ormitra_testprogramma naam map)
  cmake_parse_arguments(ARG "" "" "BIBLIOTHEKEN" ${ARGN})
  file(GLOB_RECURSE bronnen CONFIGURE_DEPENDS "${map}/*.cpp")
  if(NOT bronnen)
    return()
  endif()
  add_executable(${naam} ${bronnen})
  target_link_libraries(${naam} PRIVATE ${ARG_BIBLIOTHEKEN} ormitra_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${naam} PRIVATE
    ORMITRA_BRONMAP="${PROJECT_SOURCE_DIR}"
    ORMITRA_TESTMAP="${map}")
  gtest_discover_tests(${naam} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
