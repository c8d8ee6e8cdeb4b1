rz_bench(bench_vcl GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/vcl_bench.cpp LIBS rz_vcl)
