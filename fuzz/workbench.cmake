rz_fuzz(fuzz_project_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/project_reader_fuzz.cpp LIBS rz_workbench_core)
