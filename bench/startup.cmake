# A later start of Roduzura against a Qt hello-with-text, each a process of its own that
# idle_exit (preloaded) ends once its window is shown and idle.
add_executable(hello_with_text ${CMAKE_CURRENT_LIST_DIR}/hello_with_text.cpp)
target_compile_options(hello_with_text PRIVATE ${RZ_WARNINGS})
target_link_libraries(hello_with_text PRIVATE Qt6::Widgets)
add_library(rz_idle_exit MODULE ${CMAKE_CURRENT_LIST_DIR}/idle_exit.cpp)
target_compile_options(rz_idle_exit PRIVATE ${RZ_WARNINGS})
target_link_libraries(rz_idle_exit PRIVATE Qt6::Gui)
rz_bench(bench_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_compile_definitions(bench_startup PRIVATE RODUZURA_PROGRAM="$<TARGET_FILE:Roduzura>"
                           HELLO_PROGRAM="$<TARGET_FILE:hello_with_text>" IDLE_EXIT_LIBRARY="$<TARGET_FILE:rz_idle_exit>")
add_dependencies(bench_startup Roduzura hello_with_text rz_idle_exit)
