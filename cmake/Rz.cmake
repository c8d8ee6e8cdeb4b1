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
  set(RZ_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
  add_compile_options(${RZ_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# rz_library(name SOURCES ... [LIBS ...] [CORE]): a static library of one layer folder.
# CORE marks a widget-free library: Qt Core at most (see rz_check_core_libraries).
function(rz_library name)
  cmake_parse_arguments(A "CORE" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_CORE)
    set_property(GLOBAL APPEND PROPERTY RZ_CORE_LIBRARIES ${name})
  endif()
endfunction()

# Keeps the CORE libraries free of widgets, once every library is defined:
# - configuring stops when one links Qt6::Gui or Qt6::Widgets, itself or through
#   another of our libraries;
# - a probe program links every object of each one (not only those a test pulls in),
#   so code that calls into Qt Gui or Widgets fails to link.
function(rz_check_core_libraries)
  get_property(core GLOBAL PROPERTY RZ_CORE_LIBRARIES)
  foreach(lib ${core})
    set(pending ${lib})
    set(seen)
    while(pending)
      list(POP_FRONT pending dep)
      if(dep IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${dep})
      if(dep MATCHES "^Qt6::(Gui|Widgets)$")
        message(FATAL_ERROR "${lib} is a widget-free (CORE) library but links ${dep} (through: ${seen})")
      endif()
      if(TARGET ${dep} AND dep MATCHES "^rz_")
        get_target_property(deps ${dep} LINK_LIBRARIES)
        if(deps)
          list(APPEND pending ${deps})
        endif()
      endif()
    endwhile()
    add_executable(rz_link_probe_${lib} ${PROJECT_SOURCE_DIR}/cmake/link_probe.cpp)
    target_link_libraries(rz_link_probe_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# rz_test(name SOURCES ... [LIBS ...] [CORE] [QPA platform] [MAIN library]): a GoogleTest program,
# one ctest entry per test. CORE marks tests of the non-GUI libraries; the sanitizer build runs those.
# QPA replaces Qt's "offscreen" platform, e.g. "offscreen:configfile=screens.json" for a screen size.
# MAIN replaces the widget tests' entry point, e.g. with one that starts an X server of its own.
# Every test process gets its own temporary HOME and XDG folders (tests/support).
function(rz_test name)
  cmake_parse_arguments(A "CORE" "QPA;MAIN" "SOURCES;LIBS" ${ARGN})
  if(NOT A_QPA)
    set(A_QPA offscreen)
  endif()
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
  if(A_MAIN)
    set(entry ${A_MAIN})
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} ${entry} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=${A_QPA};ASAN_OPTIONS=detect_leaks=1"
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

# rz_bench(name SOURCES ... [LIBS ...] [GUI]): a Google Benchmark program. Its entry point
# (bench/bench_main.cpp) runs it in the tests' sandbox; GUI gives it a QApplication.
function(rz_bench name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/bench/bench_main.cpp)
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${A_LIBS} rz_test_support benchmark::benchmark)
  if(A_GUI)
    target_compile_definitions(${name} PRIVATE RZ_BENCH_GUI)
    target_link_libraries(${name} PRIVATE rz_platform_qt Qt6::Widgets)
  endif()
endfunction()
