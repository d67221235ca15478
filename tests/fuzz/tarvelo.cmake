# The fuzz target of Tarvelo's input-file reader (read, write, read back,
# calculate, report). In every build a driver runs it over the seed files
# (the built-in example and the files in fuzz/zaad-tarvelo); with
# ORMITRA_FUZZ (clang) it is a libFuzzer program.
add_executable(fuzz_tarvelo_regressie fuzz/fuzz_tarvelo.cpp fuzz/regressie_tarvelo.cpp)
target_link_libraries(fuzz_tarvelo_regressie PRIVATE tarvelo_core)
add_test(NAME fuzz_tarvelo_regressie
  COMMAND fuzz_tarvelo_regressie "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/zaad-tarvelo")
if(ORMITRA_FUZZ)
  foreach(doel platform bronnen tarvelo_core)
    target_compile_options(${doel} PRIVATE -fsanitize=fuzzer-no-link,address)
    target_link_options(${doel} INTERFACE -fsanitize=address)
  endforeach()
  add_executable(fuzz_tarvelo fuzz/fuzz_tarvelo.cpp fuzz/tekstmutator.cpp)
  target_compile_options(fuzz_tarvelo PRIVATE -fsanitize=fuzzer,address)
  target_link_options(fuzz_tarvelo PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(fuzz_tarvelo PRIVATE tarvelo_core)
endif()
