# SPDX-License-Identifier: MIT
# Run by `cmake --install`: writes the desktop entry for the prefix actually
# being installed to (which --prefix may change after configuring) and installs
# it. Exec names the launcher by its absolute path, so the entry starts the
# program even when <prefix>/bin is not on the desktop session's PATH.
# Expects quellorn_desktop_in and quellorn_entries, a scratch folder in which
# each prefix gets a folder of its own for the moment, so installs into two
# prefixes at once do not overwrite each other's entry.

get_filename_component(launcher "${CMAKE_INSTALL_PREFIX}/bin/quellorn" ABSOLUTE)

# Exec has its own quoting: a path with blanks or other reserved characters
# goes in double quotes, with \ " ` and $ escaped inside them; % is doubled.
if(launcher MATCHES "^[A-Za-z0-9_/.,:@=+-]+$")
    set(exec "${launcher}")
else()
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${launcher}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
# Both keys are also desktop entry strings, in which a backslash is doubled.
string(REPLACE "\\" "\\\\" QUELLORN_EXEC "${exec}")
string(REPLACE "\\" "\\\\" QUELLORN_TRY_EXEC "${launcher}")

string(MD5 prefix_hash "${CMAKE_INSTALL_PREFIX}")
get_filename_component(entry "${quellorn_desktop_in}" NAME_WLE)
set(entry "${quellorn_entries}/${prefix_hash}/${entry}")
configure_file("${quellorn_desktop_in}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${quellorn_entries}/${prefix_hash}")
