rz_bench(bench_translation_editor GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/translation_editor_bench.cpp
  LIBS rz_translation_windows rz_translation)
