# libFuzzer target over the PEQ file readers and the normalisation of EQ sets,
# built like the device fuzzer (clang++ through the launcher, with the
# sanitizers) from the sources of the PEQ engine, and run by CTest for a
# bounded time when asked for the fuzzers, under the label "fuzz".
get_target_property(peq_engine_sources zq_peq_engine SOURCES)
add_executable(fuzz_peq_files fuzz_peq_files.cpp ${peq_engine_sources})
set_target_properties(fuzz_peq_files PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}" CXX_LINKER_LAUNCHER "${launcher}")
target_compile_options(fuzz_peq_files PRIVATE ${sanitizers} -fno-omit-frame-pointer)
target_link_options(fuzz_peq_files PRIVATE ${sanitizers})
target_include_directories(fuzz_peq_files PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fuzz_peq_files PRIVATE Qt6::Core)

zq_add_test_on_demand(fuzz_peq_files fuzz
  COMMAND ${ZQ_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/run_fuzz_peq_files.sh $<TARGET_FILE:fuzz_peq_files>
          ${CMAKE_CURRENT_SOURCE_DIR}/peq_files.dict 20)
set_tests_properties(fuzz_peq_files PROPERTIES TIMEOUT 120)
