# The fuzz target of the viewer's RTF reader. With the windows, a driver runs
# it over the seed files (the small files of fuzz/zaad-rtf, which reach the
# reader's corners, and a few of the reports of the golden files); with
# ORMITRA_FUZZ (clang) it is a libFuzzer program. The reader needs Qt Gui,
# not the windows, so the fuzz build (without windows) takes its two sources.
set(rtfzaad "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/zaad-rtf"
    "${CMAKE_CURRENT_SOURCE_DIR}/ormitra/run/golden/berekening_diepwand.rtf"
    "${CMAKE_CURRENT_SOURCE_DIR}/ormitra/run/golden/probabilistisch.rtf")
if(ORMITRA_VENSTERS)
  add_executable(fuzz_rtflezer_regressie fuzz/fuzz_rtflezer.cpp fuzz/regressie_zaad.cpp)
  target_link_libraries(fuzz_rtflezer_regressie PRIVATE platform_qt)
  add_test(NAME fuzz_rtflezer_regressie COMMAND fuzz_rtflezer_regressie ${rtfzaad})
endif()
if(ORMITRA_FUZZ)
  find_package(Qt6 REQUIRED COMPONENTS Core Gui)
  add_executable(fuzz_rtflezer fuzz/fuzz_rtflezer.cpp
    "${PROJECT_SOURCE_DIR}/platform/qt/RtfLezer.cpp" "${PROJECT_SOURCE_DIR}/platform/qt/RtfSchrijver.cpp")
  target_compile_options(fuzz_rtflezer PRIVATE -fsanitize=fuzzer,address)
  target_link_options(fuzz_rtflezer PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(fuzz_rtflezer PRIVATE platform Qt6::Gui)
endif()
