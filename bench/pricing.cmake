rz_bench(bench_pricing SOURCES ${CMAKE_CURRENT_LIST_DIR}/pricing_bench.cpp LIBS rz_pricing_reference)
