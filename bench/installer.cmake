rz_bench(bench_installer SOURCES ${CMAKE_CURRENT_LIST_DIR}/installer_bench.cpp LIBS rz_installer)
