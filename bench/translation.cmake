rz_bench(bench_translation SOURCES ${CMAKE_CURRENT_LIST_DIR}/translation_bench.cpp LIBS rz_translation)
