rz_fuzz(fuzz_jpeg_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/jpeg_reader_fuzz.cpp LIBS rz_vcl)
