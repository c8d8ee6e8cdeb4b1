rz_bench(bench_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_bench.cpp LIBS rz_platform)
