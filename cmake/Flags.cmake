# The project's own compile and link flags, on one target that each of the
# project's targets links privately: sources of others built here, such as
# GoogleTest for Windows, get none of them.
add_library(raizes_flags INTERFACE)
target_compile_options(raizes_flags INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${RAIZES_WERROR}>:-Werror>)
if(RAIZES_SANITIZE)
    target_compile_options(raizes_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(raizes_flags INTERFACE -fsanitize=address,undefined)
endif()
if(RAIZES_FUZZ)
    target_compile_options(raizes_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
elseif(EMSCRIPTEN)
    # WebAssembly has no stack to smash nor code to overwrite: the page's own
    # rules (its Content-Security-Policy) are its hardening.
elseif(NOT WIN32)
    # Debian's hardening, as dpkg-buildflags gives it with hardening=+all:
    # each flag the compiler takes for this target (-fcf-protection is x86's
    # alone), and none whose setting the distribution's own flags give.
    include(CheckCXXCompilerFlag)
    set(given "${CMAKE_CXX_FLAGS} $ENV{CPPFLAGS}")
    foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "RAIZES_TAKES${flag}" takes)
        check_cxx_compiler_flag(${flag} ${takes})
        string(REGEX REPLACE "-strong$" "" setting ${flag})
        if(${takes} AND NOT given MATCHES "${setting}")
            target_compile_options(raizes_flags INTERFACE ${flag})
        endif()
    endforeach()
    target_compile_options(raizes_flags INTERFACE -Wformat -Werror=format-security)
    if(NOT given MATCHES "_FORTIFY_SOURCE")
        target_compile_options(raizes_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    endif()
    target_link_options(raizes_flags INTERFACE -pie -Wl,-z,relro -Wl,-z,now)
elseif(WIN32)
    # The same for Windows: the stack protector and fortified calls, with
    # mingw-w64's runtime for them linked in statically; an image that
    # loads at a random base, keeps data unexecutable and is aware of
    # terminal servers; and no link time written into it. Its subsystem is
    # Windows 7's (6.1), the oldest its manifest names: the linker's default,
    # 4.0, would put its windows in the old metrics of Windows 95.
    target_compile_options(raizes_flags INTERFACE -fstack-protector-strong
        -Wformat -Werror=format-security $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    target_link_options(raizes_flags INTERFACE -fstack-protector-strong
        -Wl,--dynamicbase -Wl,--nxcompat -Wl,--tsaware -Wl,--no-insert-timestamp
        -Wl,--major-subsystem-version,6 -Wl,--minor-subsystem-version,1)
endif()
if(NOT RAIZES_FUZZ)
    # No build path goes into what is built.
    target_compile_options(raizes_flags INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
