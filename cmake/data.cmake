# Data files beside the program in the build tree (build/data) and under share/ when installed.
# Besides VKLM.LSN, the course of the PC keyboard, every other keyboard NAME has its course in
# VKLM-NAME.LSN. words.en, words.de, words.fr, words.es, words.it and words.sv, the word lists
# of the weak-key drills in the courses' languages, are made by tools/make_words.py.
set(KEYLOOM_DATA_FILES)
file(GLOB KEYLOOM_KEYBOARD_COURSES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/data CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/data/VKLM-*.LSN)
foreach(name VKLM.LSN VKLM.DOC words.en words.de words.fr words.es words.it words.sv
             words-blocked.txt
             ${KEYLOOM_KEYBOARD_COURSES})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/${name})
        add_custom_command(OUTPUT ${KEYLOOM_DATA_OUT}/${name}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${KEYLOOM_DATA_OUT}
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/${name}
                    ${KEYLOOM_DATA_OUT}/${name}
            DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/${name})
        list(APPEND KEYLOOM_DATA_FILES ${KEYLOOM_DATA_OUT}/${name})
    endif()
endforeach()
if(TARGET help_compile AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/help.txt)
    add_custom_command(OUTPUT ${KEYLOOM_DATA_OUT}/VKLM.HLP ${KEYLOOM_DATA_OUT}/VKLM.HDX
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KEYLOOM_DATA_OUT}
        COMMAND help_compile ${CMAKE_CURRENT_SOURCE_DIR}/data/help.txt
                ${KEYLOOM_DATA_OUT}/VKLM.HLP ${KEYLOOM_DATA_OUT}/VKLM.HDX
        DEPENDS help_compile ${CMAKE_CURRENT_SOURCE_DIR}/data/help.txt)
    list(APPEND KEYLOOM_DATA_FILES ${KEYLOOM_DATA_OUT}/VKLM.HLP ${KEYLOOM_DATA_OUT}/VKLM.HDX)
endif()
# The keyboards and their boards, under keyboards/ in the data directory.
file(GLOB KEYLOOM_KEYBOARD_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/data/keyboards/*.kbd
     ${CMAKE_CURRENT_SOURCE_DIR}/data/keyboards/*.board)
set(KEYLOOM_KEYBOARD_FILES)
foreach(source ${KEYLOOM_KEYBOARD_SOURCES})
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${KEYLOOM_DATA_OUT}/keyboards/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KEYLOOM_DATA_OUT}/keyboards
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${KEYLOOM_DATA_OUT}/keyboards/${name}
        DEPENDS ${source})
    list(APPEND KEYLOOM_KEYBOARD_FILES ${KEYLOOM_DATA_OUT}/keyboards/${name})
endforeach()
add_custom_target(keyloom_data ALL DEPENDS ${KEYLOOM_DATA_FILES} ${KEYLOOM_KEYBOARD_FILES})
add_dependencies(keyloom keyloom_data)
install(FILES ${KEYLOOM_DATA_FILES} DESTINATION share/keyloom)
install(FILES ${KEYLOOM_KEYBOARD_FILES} DESTINATION share/keyloom/keyboards)
# The manual page is installed, compressed, by cmake/install.cmake.
