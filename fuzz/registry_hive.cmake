rz_fuzz(fuzz_registry_hive SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_hive_fuzz.cpp LIBS rz_platform)
