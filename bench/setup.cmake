rz_bench(bench_setup GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/setup_bench.cpp LIBS rz_installer_windows)
