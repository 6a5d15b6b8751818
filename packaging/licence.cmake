# The program's licence, stated once in licence.txt; the metainfo and the
# package's copyright file are made from what this reads:
#   ORVANE_COPYRIGHT         years and holder, "2023 The Orvane developers"
#   ORVANE_COPYRIGHT_HOLDER  the holder alone
#   ORVANE_LICENSE           the licence's identifier (SPDX or LicenseRef-)
#   ORVANE_LICENSE_TEXT      the statement below the two fields
set(ORVANE_LICENCE_FILE ${CMAKE_CURRENT_LIST_DIR}/licence.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVANE_LICENCE_FILE})
file(READ ${ORVANE_LICENCE_FILE} orvane_licence)
if(NOT orvane_licence MATCHES "^Copyright: (([0-9][0-9, -]*[0-9]) ([^\n]+))\nLicense: ([^ \n]+)\n\n(.+)$")
    message(FATAL_ERROR "${ORVANE_LICENCE_FILE}: expected a line 'Copyright: YEARS HOLDER', "
                        "a line 'License: IDENTIFIER', an empty line and the statement")
endif()
set(ORVANE_COPYRIGHT ${CMAKE_MATCH_1})
set(ORVANE_COPYRIGHT_HOLDER ${CMAKE_MATCH_3})
set(ORVANE_LICENSE ${CMAKE_MATCH_4})
string(STRIP "${CMAKE_MATCH_5}" ORVANE_LICENSE_TEXT)
unset(orvane_licence)

# Windows has no copyright file: its installer and its zip carry the
# program's licence and musl's (the maths in src/maths) as text files beside
# bin/. The Debian package states both in its copyright file
# (debian_docs.cmake), the page in a browser carries musl's beside it.
if(WIN32)
    install(FILES ${ORVANE_LICENCE_FILE} DESTINATION . RENAME licence.txt)
    install(FILES ${ORVANE_MATHS_LICENCE} DESTINATION . RENAME licence-musl.txt)
endif()
