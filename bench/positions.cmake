rz_bench(bench_positions GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/positions_bench.cpp LIBS rz_workbench_windows)
