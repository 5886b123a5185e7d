# The exact reference's quad precision (exact_reference.h): long double
# where it has 113 bits (aarch64, s390x, riscv64), else GCC's __float128 and
# libquadmath (x86), whose header clang takes from the machine's GCC.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#include <cfloat>\nstatic_assert(LDBL_MANT_DIG >= 113);\nint main() {}"
    RAIZES_LONG_DOUBLE_IS_QUAD)

function(link_exact_reference target)
    if(RAIZES_LONG_DOUBLE_IS_QUAD)
        return()
    endif()
    target_link_libraries(${target} PRIVATE quadmath)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        execute_process(COMMAND gcc -print-file-name=include OUTPUT_VARIABLE gcc_include
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        target_compile_options(${target} PRIVATE -idirafter ${gcc_include})
    endif()
endfunction()
