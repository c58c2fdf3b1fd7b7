# The flags a distribution builds its programs with, for every target made after this point:
# the fortified C library functions (they need optimisation, so only the optimised builds get
# them), stack protection and stack-clash probes, control-flow protection where the compiler
# has it, a position-independent program, and relocations made read-only at start-up.
# The sanitizer and fuzzing builds keep their own instrumentation and go without.
# Also: no path of the build machine in the program (assertions name their files relative to
# the source tree), so that two builds of one commit come out alike wherever they were made.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(KEYLOOM_HARDENING "Build with the hardening flags of a distribution" ON)

# The build tree comes first: GCC takes the last map that matches, and the build tree may lie
# inside the source tree.
add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=.
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

if(KEYLOOM_HARDENING AND NOT KEYLOOM_SANITIZE AND NOT KEYLOOM_FUZZ)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # -U first: some compilers define a level of their own, and a second -D would clash.
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
        -fstack-protector-strong)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "KEYLOOM_HAS${flag}" has_flag)
        check_cxx_compiler_flag(${flag} ${has_flag})
        if(${has_flag})
            add_compile_options(${flag})
        endif()
    endforeach()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
