rz_bench(bench_workbench GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/workbench_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/document_bench.cpp
          ${CMAKE_CURRENT_LIST_DIR}/chart_bench.cpp
  LIBS rz_workbench_windows)
