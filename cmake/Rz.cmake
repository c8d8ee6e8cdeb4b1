# Shared build rules: warnings, sanitizers, and the helpers each folder uses.

set(RZ_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2)
if(RZ_WERROR)
  list(APPEND RZ_WARNINGS -Werror)
endif()

if(RZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RZ_FUZZ)
  # Undefined behaviour must stop the run like a crash; by default UBSan only prints.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# rz_library(name SOURCES ... [LIBS ...]): a static library of one layer folder.
function(rz_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# rz_test(name SOURCES ... [LIBS ...] [CORE]): a GoogleTest program, one ctest entry per test.
# CORE marks tests of the non-GUI libraries; the sanitizer build runs those.
# Every test process gets its own temporary HOME and XDG folders (tests/support).
function(rz_test name)
  cmake_parse_arguments(A "CORE" "" "SOURCES;LIBS" ${ARGN})
  if(RZ_SANITIZE AND NOT A_CORE)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  set(labels gui)
  set(entry rz_test_main_gui)
  if(A_CORE)
    set(labels core)
    set(entry rz_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} ${entry} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1"
               TIMEOUT 120)
endfunction()

# rz_fuzz(name SOURCES ... [LIBS ...]): a libFuzzer target.
function(rz_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# rz_bench(name SOURCES ... [LIBS ...]): a Google Benchmark program.
function(rz_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
