# libFuzzer targets over the update manifest parser and the firmware archive
# reader, compiled and run like the device fuzzer (the launcher and sanitizer
# flags come from CMakeLists.txt beside this file).
set(connect_dir ${CMAKE_SOURCE_DIR}/connect)
add_executable(fuzz_manifest fuzz_manifest.cpp ${connect_dir}/UpdateManifest.cpp ${connect_dir}/UpdateManifest.h)
target_link_libraries(fuzz_manifest PRIVATE Qt6::Core)
add_executable(fuzz_archive fuzz_archive.cpp ${connect_dir}/FirmwareArchive.cpp ${connect_dir}/FirmwareArchive.h)
target_link_libraries(fuzz_archive PRIVATE Qt6::Core PkgConfig::LIBARCHIVE)

foreach(kind manifest archive)
  set(target fuzz_${kind})
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}" CXX_LINKER_LAUNCHER "${launcher}")
  target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
  target_link_options(${target} PRIVATE ${sanitizers})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  zq_add_test_on_demand(${target} fuzz
    COMMAND ${ZQ_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/run_fuzz_updates.sh $<TARGET_FILE:${target}>
            ${CMAKE_CURRENT_SOURCE_DIR}/${kind}.dict ${kind} 15)
  set_tests_properties(${target} PROPERTIES TIMEOUT 120)
endforeach()
