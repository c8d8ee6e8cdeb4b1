rz_fuzz(fuzz_install_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/install_log_fuzz.cpp LIBS rz_installer)
