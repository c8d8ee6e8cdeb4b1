// Linked with every object of one widget-free library: it links only when none of
// them needs Qt Gui or Widgets (cmake/Rz.cmake, rz_check_core_libraries).
int main() { return 0; }
