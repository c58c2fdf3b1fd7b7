# What is installed beside the program and its data, as a distribution lays it out:
#   share/man/man1/keyloom.1.gz                   the manual page
#   share/doc/keyloom/copyright                   the licence of every file (dist/copyright)
#   share/doc/keyloom/changelog.gz                the project's changelog (CHANGELOG)
#   share/doc/keyloom/README.md.gz
#   share/applications/keyloom.desktop            the entry of the desktop menus
#   share/icons/hicolor/scalable/apps/keyloom.svg its icon
#   share/bash-completion/completions/keyloom     completion of the command line
#   share/lintian/overrides/keyloom               tags of the package checker that do not apply
# The page and the changelog are compressed without a name or a time in the archive
# (gzip -n), so they come out the same in every build.
find_program(KEYLOOM_GZIP gzip)
set(KEYLOOM_DOC_OUT ${CMAKE_BINARY_DIR}/doc)

# Compressed into doc/ of the build tree when gzip is there; else installed as it is.
function(keyloom_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    if(NOT KEYLOOM_GZIP)
        install(FILES ${source} DESTINATION ${destination})
        return()
    endif()
    set(output ${KEYLOOM_DOC_OUT}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KEYLOOM_DOC_OUT}
        COMMAND ${KEYLOOM_GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source})
    string(MAKE_C_IDENTIFIER "keyloom_gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${destination})
endfunction()

keyloom_install_compressed(${CMAKE_CURRENT_SOURCE_DIR}/doc/keyloom.1 share/man/man1)
# The Debian changelog is named changelog.gz whatever the source's name.
configure_file(CHANGELOG ${KEYLOOM_DOC_OUT}/changelog COPYONLY)
keyloom_install_compressed(${KEYLOOM_DOC_OUT}/changelog share/doc/keyloom)
keyloom_install_compressed(${CMAKE_CURRENT_SOURCE_DIR}/README.md share/doc/keyloom)
install(FILES dist/copyright DESTINATION share/doc/keyloom)
install(FILES dist/keyloom.desktop DESTINATION share/applications)
install(FILES dist/keyloom.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES dist/keyloom.bash-completion DESTINATION share/bash-completion/completions
        RENAME keyloom)
install(FILES dist/lintian-overrides DESTINATION share/lintian/overrides RENAME keyloom)

# A stripped program loses the compiler's version notes too, as a distribution's strip does.
if(CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/keyloom\")
        endif()")
endif()
