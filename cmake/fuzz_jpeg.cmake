# JPEG::JPEG of the fuzz build: libjpeg-turbo compiled from its Debian source
# (RZ_JPEG_SOURCE, which scripts/fetch-jpeg-source.sh unpacks) with the fuzz build's
# sanitizers and coverage, so the JPEG fuzz target is led by the decoder's branches and its
# faults are caught; the packaged library shows libFuzzer none of them. Static, the plain
# C paths (no SIMD, whose assembly the sanitizers cannot see), -O1 as fuzz builds do.
enable_language(C)

set(build ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(library ${build}/build/libjpeg.a)
# The baseline Huffman encoder is never run by a reader, and UBSan's pointer checks make it
# take minutes to compile; it alone goes uninstrumented.
file(WRITE ${build}/uninstrumented.txt "src:*/jchuff.c\n")
list(JOIN RZ_FUZZ_FLAGS " " flags)

# Configured here rather than at build time, so that its jconfig.h is there before anything
# includes jpeglib.h: only the links wait for the library, nothing that compiles.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${RZ_JPEG_SOURCE} -B ${build}/build -G ${CMAKE_GENERATOR}
    -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_BUILD_TYPE=None
    "-DCMAKE_C_FLAGS=${flags} -O1 -gline-tables-only -fsanitize-ignorelist=${build}/uninstrumented.txt"
    -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
  OUTPUT_FILE ${build}/configure.log ERROR_FILE ${build}/configure.log
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "libjpeg-turbo from ${RZ_JPEG_SOURCE} cannot be configured: see ${build}/configure.log")
endif()
file(COPY ${RZ_JPEG_SOURCE}/jpeglib.h ${RZ_JPEG_SOURCE}/jmorecfg.h ${RZ_JPEG_SOURCE}/jerror.h
          ${build}/build/jconfig.h DESTINATION ${build}/include)

# Ninja sees the library as this target's byproduct and builds it before a link that needs it.
add_custom_target(rz_libjpeg_fuzz ALL
  COMMAND ${CMAKE_COMMAND} --build ${build}/build --target jpeg-static
  BYPRODUCTS ${library}
  COMMENT "libjpeg-turbo with the fuzz build's sanitizers and coverage")

add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES IMPORTED_LOCATION ${library}
                                            INTERFACE_INCLUDE_DIRECTORIES ${build}/include)
