# The Debian package: the program, its data files and the manual page under /usr, built with
#     cpack -G DEB            (in the build directory)
# The run-time dependencies come from dpkg-shlibdeps (package dpkg-dev), which reads them off
# the program itself with their least versions; without it they are the libraries the program
# links, by name: the C library and ncursesw with its terminfo library, and the C++ runtime
# when it is not linked in.
set(CPACK_PACKAGE_NAME keyloom)
set(CPACK_PACKAGE_VENDOR "Vantorel")
set(CPACK_PACKAGE_CONTACT "Vantorel Keyloom developers")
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
include(CPack)
