rz_bench(bench_common SOURCES ${CMAKE_CURRENT_LIST_DIR}/common_bench.cpp LIBS rz_common)
