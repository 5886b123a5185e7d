# The end-to-end tests, included by tests/CMakeLists.txt: the built program
# on a virtual X display and under weston, through real clients.
find_package(X11 REQUIRED)
add_executable(x_window e2e/x_window.cpp)
target_link_libraries(x_window PRIVATE X11::X11 raizes_flags)
# add_x_test(NAME SCRIPT TIMEOUT [more arguments]): a script of e2e/ run on
# the built program and x_window, in the sanitizer build's environment.
function(add_x_test name script timeout)
    add_test(NAME ${name}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script} $<TARGET_FILE:raizes> $<TARGET_FILE:x_window> ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${SANITIZER_ENVIRONMENT}")
endfunction()

add_x_test(e2e.window window_e2e.sh 120 "${icon_sizes}")
# Started with a standard stream closed, as a launcher may.
add_x_test(e2e.closed_streams closed_streams.sh 120)
# Its accessible tree, as a screen reader reads it over AT-SPI.
add_x_test(e2e.accessible accessible_e2e.sh 60)
# Its edit boxes' text, asked for at every offset and by every boundary.
add_x_test(e2e.accessible_text accessible_text.sh 120)
# What Orca itself says of it: the roots, a value, a message box. With whole
# stacks, for the suppression of the toolkit's copies of key events that
# Orca has not answered yet at the end (tests/lsan.supp).
add_x_test(e2e.orca orca_e2e.sh 120)
set_tests_properties(e2e.orca PROPERTIES SKIP_RETURN_CODE 77
    ENVIRONMENT "${SANITIZER_ENVIRONMENT};ASAN_OPTIONS=fast_unwind_on_malloc=0")

# The same program as a native client of a headless Wayland compositor, with
# a module of ours that closes its windows when told.
enable_language(C)
find_package(PkgConfig REQUIRED)
# weston 10 (Debian 12) keeps its desktop shell in a library of its own;
# weston 14 (Debian 13) and 16 (Debian testing) have it inside libweston.
foreach(version 16 14)
    pkg_check_modules(WESTON IMPORTED_TARGET libweston-${version} weston)
    if(WESTON_FOUND)
        break()
    endif()
endforeach()
if(NOT WESTON_FOUND)
    pkg_check_modules(WESTON REQUIRED IMPORTED_TARGET libweston-10 libweston-desktop-10 weston)
endif()
add_library(weston_close_windows MODULE e2e/weston_close_windows.c)
target_link_libraries(weston_close_windows PRIVATE PkgConfig::WESTON)
set_target_properties(weston_close_windows PROPERTIES PREFIX "")
# Loaded into weston, which has no sanitizer runtime: the warnings alone.
target_compile_options(weston_close_windows PRIVATE -Wall -Wextra -Wpedantic)
add_test(NAME e2e.wayland
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland_e2e.sh $<TARGET_FILE:raizes> $<TARGET_FILE:weston_close_windows>)
set_tests_properties(e2e.wayland PROPERTIES TIMEOUT 60 ENVIRONMENT "${SANITIZER_ENVIRONMENT}")

add_test(NAME e2e.display_lost COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/display_lost.sh $<TARGET_FILE:raizes>)
set_tests_properties(e2e.display_lost PROPERTIES TIMEOUT 60 ENVIRONMENT "${SANITIZER_ENVIRONMENT}")
add_test(NAME e2e.no_display COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/no_display.sh $<TARGET_FILE:raizes>)
set_tests_properties(e2e.no_display PROPERTIES TIMEOUT 60 ENVIRONMENT "${SANITIZER_ENVIRONMENT}")
