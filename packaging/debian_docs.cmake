# The package's copyright file (machine-readable, DEP-5) and its changelog
# (gzip -9n), in the forms Debian policy asks for, made from licence.txt and
# releases.cmake into the build tree:
#   ORVANE_DEBIAN_COPYRIGHT  the copyright file
#   ORVANE_DEBIAN_CHANGELOG  changelog.Debian.gz
# Needs licence.cmake and read_releases.cmake read first, ORVANE_MAINTAINER,
# ORVANE_DEBIAN_REVISION and ORVANE_MATHS_LICENCE (src/maths) set.

# TEXT as the continuation lines of a field: each starts with a space, and an
# empty line is " ." (twice: a run of empty lines overlaps).
function(orvane_debian_field_lines out text)
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# NOTE as one changelog item, wrapped within 80 columns.
function(orvane_changelog_item out note)
    # The note's own semicolons stand aside while its words are a list.
    string(ASCII 31 semicolon)
    string(REPLACE ";" "${semicolon}" note "${note}")
    string(REGEX REPLACE "[ \n]+" ";" words "${note}")
    set(item "  *")
    set(column 3)
    foreach(word IN LISTS words)
        string(REPLACE "${semicolon}" ";" word "${word}")
        string(LENGTH "${word}" length)
        math(EXPR next "${column} + 1 + ${length}")
        if(next GREATER 79 AND column GREATER 3)
            string(APPEND item "\n   ")
            math(EXPR next "3 + 1 + ${length}")
        endif()
        string(APPEND item " ${word}")
        set(column ${next})
    endforeach()
    set(${out} "${item}" PARENT_SCOPE)
endfunction()

# One entry per release, newest first. Each release is packaged once, as
# revision ORVANE_DEBIAN_REVISION.
function(orvane_debian_changelog out)
    set(changelog "")
    foreach(version IN LISTS ORVANE_RELEASES)
        # The release's day at noon UTC: the same day in every time zone.
        execute_process(COMMAND date -u -R -d "${ORVANE_RELEASE_${version}_DATE} 12:00"
                        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND changelog
               "orvane (${version}-${ORVANE_DEBIAN_REVISION}) unstable; urgency=medium\n\n")
        foreach(n RANGE 1 ${ORVANE_RELEASE_${version}_NOTE_COUNT})
            orvane_changelog_item(item "${ORVANE_RELEASE_${version}_NOTE_${n}}")
            string(APPEND changelog "${item}\n")
        endforeach()
        string(APPEND changelog "\n -- ${ORVANE_MAINTAINER}  ${stamp}\n\n")
    endforeach()
    string(STRIP "${changelog}" changelog)
    set(${out} "${changelog}\n" PARENT_SCOPE)
endfunction()

set(ORVANE_DEBIAN_COPYRIGHT ${CMAKE_BINARY_DIR}/packaging/copyright)
orvane_debian_field_lines(ORVANE_DEBIAN_LICENSE_TEXT "${ORVANE_LICENSE_TEXT}")
# musl's MIT terms, as its COPYRIGHT states them (ORVANE_MATHS_LICENCE, src/maths).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVANE_MATHS_LICENCE})
file(READ ${ORVANE_MATHS_LICENCE} musl_copyright)
if(NOT musl_copyright MATCHES "\n(Permission is hereby granted[^-]+SOFTWARE\.)\n")
    message(FATAL_ERROR "${ORVANE_MATHS_LICENCE}: found no MIT licence text in it")
endif()
orvane_debian_field_lines(ORVANE_DEBIAN_MUSL_LICENSE_TEXT "${CMAKE_MATCH_1}")
unset(musl_copyright)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${ORVANE_DEBIAN_COPYRIGHT} @ONLY)

set(ORVANE_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
orvane_debian_changelog(orvane_changelog)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/changelog.Debian "${orvane_changelog}")
unset(orvane_changelog)
# -n: no name or time stamp in the header, so the same text gives the same bytes.
execute_process(COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
                OUTPUT_FILE ${ORVANE_DEBIAN_CHANGELOG} COMMAND_ERROR_IS_FATAL ANY)
