rz_fuzz(fuzz_dictionary_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/dictionary_reader_fuzz.cpp LIBS rz_translation)
