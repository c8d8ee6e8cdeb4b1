rz_fuzz(fuzz_options_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_reader_fuzz.cpp LIBS rz_settings)
