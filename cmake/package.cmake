# The Debian package: the program, its data files and the manual page under /usr, built with
#     cpack -G DEB            (in the build directory)
# The run-time dependencies come from dpkg-shlibdeps (package dpkg-dev), which reads them off
# the program itself with their least versions; without it they are the libraries the program
# links, by name: the C library and ncursesw with its terminfo library, and the C++ runtime
# when it is not linked in.
set(CPACK_PACKAGE_NAME keyloom)
set(CPACK_PACKAGE_VENDOR "Vantorel")
# The Maintainer field: a name and an address, as Debian wants it. Whoever builds the package
# for others sets their own:  cmake -DKEYLOOM_MAINTAINER="Name <address>" ...
set(KEYLOOM_MAINTAINER "Vantorel Keyloom developers <keyloom@vantorel.invalid>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")
if(NOT KEYLOOM_MAINTAINER MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "KEYLOOM_MAINTAINER must read \"Name <address>\", not \"${KEYLOOM_MAINTAINER}\"")
endif()
set(CPACK_PACKAGE_CONTACT "${KEYLOOM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KEYLOOM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen touch-typing tutor for the text terminal")
set(CPACK_PACKAGE_DESCRIPTION "Keyloom teaches touch typing to one student at a time on an\n\
80x25 text screen: an electronic tutorial and eleven lessons with drills, an\n\
on-screen keyboard, timings and keystroke statistics kept per student.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(KEYLOOM_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KEYLOOM_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libncursesw6, libtinfo6")
    if(NOT KEYLOOM_STATIC_RUNTIME OR KEYLOOM_SANITIZE OR KEYLOOM_FUZZ)
        string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libstdc++6, libgcc-s1")
    endif()
endif()
set(CPACK_GENERATOR DEB)
# Reproducible: every time in the package is the time of the last commit (SOURCE_DATE_EPOCH,
# unless the caller sets it), read when cpack runs, so a commit made since configuring counts.
set(KEYLOOM_SOURCE_DIR_FOR_CPACK "${CMAKE_CURRENT_SOURCE_DIR}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/cpack_project.cmake.in
               ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
include(CPack)
