# libFuzzer target over the workspace file checks, built like the device
# fuzzer (clang++ through the launcher, with the sanitizers) and run by CTest
# for a bounded time when asked for the fuzzers, under the label "fuzz".
add_executable(fuzz_workspace
  fuzz_workspace.cpp
  ${CMAKE_SOURCE_DIR}/app/WorkspaceFile.cpp ${CMAKE_SOURCE_DIR}/app/WorkspaceFile.h
  ${CMAKE_SOURCE_DIR}/platform/UserAccess.cpp ${CMAKE_SOURCE_DIR}/platform/UserAccess.h)
set_target_properties(fuzz_workspace PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}" CXX_LINKER_LAUNCHER "${launcher}")
target_compile_options(fuzz_workspace PRIVATE ${sanitizers} -fno-omit-frame-pointer)
target_link_options(fuzz_workspace PRIVATE ${sanitizers})
target_include_directories(fuzz_workspace PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fuzz_workspace PRIVATE Qt6::Core)

zq_add_test_on_demand(fuzz_workspace fuzz
  COMMAND ${ZQ_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/run_fuzz_workspace.sh $<TARGET_FILE:fuzz_workspace>
          ${CMAKE_CURRENT_SOURCE_DIR}/workspace.dict 20)
set_tests_properties(fuzz_workspace PROPERTIES TIMEOUT 120)
