# SPDX-License-Identifier: MIT
# Run by `cmake --install` (and by cpack, which installs the same way): puts a
# settings file with the default values into the program folder unless one is
# there already (a re-install keeps the user's figures), and installs the
# manual page and the changelog gzipped as Debian wants them (best
# compression, no name or time stamp). Expects quellorn_default_settings (the
# file to install), quellorn_man_page, quellorn_changelog and
# quellorn_scratch, a folder for the compressed copies.

set(folder "${CMAKE_INSTALL_PREFIX}/lib/quellorn")
if(EXISTS "$ENV{DESTDIR}${folder}/quellorn.cfg")
    message(STATUS "Keeping: $ENV{DESTDIR}${folder}/quellorn.cfg")
else()
    file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${quellorn_default_settings}")
endif()

file(MAKE_DIRECTORY "${quellorn_scratch}")
foreach(pair "${quellorn_man_page}|quellorn.1.gz|share/man/man1"
             "${quellorn_changelog}|changelog.gz|share/doc/quellorn")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 name)
    list(GET pair 2 destination)
    execute_process(COMMAND gzip -9 -n -c "${source}" OUTPUT_FILE "${quellorn_scratch}/${name}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${source}")
    endif()
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}" TYPE FILE FILES "${quellorn_scratch}/${name}")
endforeach()
