# JPEG::JPEG of the fuzz build: libjpeg-turbo compiled from its Debian source
# (RZ_JPEG_SOURCE, which scripts/fetch-jpeg-source.sh unpacks) with the fuzz build's
# sanitizers and coverage, so the JPEG fuzz target is led by the decoder's branches and its
# faults are caught; the packaged library shows libFuzzer none of them. Static, the plain
# C paths (no SIMD, whose assembly the sanitizers cannot see), -O1 as fuzz builds do.
include(ExternalProject)
enable_language(C)

set(build ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(include ${build}/include)
file(MAKE_DIRECTORY ${include})
# The baseline Huffman encoder is never run by a reader, and UBSan's pointer checks make it
# take minutes to compile; it alone goes uninstrumented.
file(WRITE ${build}/uninstrumented.txt "src:*/jchuff.c\n")
list(JOIN RZ_FUZZ_FLAGS " " flags)

ExternalProject_Add(rz_libjpeg_fuzz
  SOURCE_DIR ${RZ_JPEG_SOURCE}
  BINARY_DIR ${build}/build
  CMAKE_ARGS -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_BUILD_TYPE=None
    "-DCMAKE_C_FLAGS=${flags} -O1 -gline-tables-only -fsanitize-ignorelist=${build}/uninstrumented.txt"
    -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h <SOURCE_DIR>/jerror.h
    <BINARY_DIR>/jconfig.h ${include}
  BUILD_BYPRODUCTS ${build}/build/libjpeg.a)

add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES IMPORTED_LOCATION ${build}/build/libjpeg.a
                                            INTERFACE_INCLUDE_DIRECTORIES ${include})
add_dependencies(JPEG::JPEG rz_libjpeg_fuzz)
