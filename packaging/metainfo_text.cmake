# The parts of the metainfo made from elsewhere, as XML ready for
# configure_file:
#   ORVANE_METAINFO_SUMMARY      the package's summary
#   ORVANE_METAINFO_DESCRIPTION  description.txt, one <p> per paragraph
#   ORVANE_METAINFO_CATEGORIES   the desktop entry's categories
#   ORVANE_METAINFO_RELEASES     releases.cmake, each release's notes a list
#   ORVANE_METAINFO_<name>_URL   the HOMEPAGE, BUGTRACKER and SCREENSHOT URLs
# Needs read_releases.cmake read first, ORVANE_DESCRIPTION, ORVANE_APP_ID and
# the URL variables set.

function(orvane_xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Paragraphs are parted by empty lines; the source's line breaks are kept.
# No list is made of the text: it may hold semicolons.
function(orvane_metainfo_paragraphs out text)
    string(STRIP "${text}" text)
    orvane_xml_escape(text "${text}")
    set(break "<orvane-paragraph-break>")
    string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*" "${break}" text "${text}")
    string(REPLACE "\n" "\n      " text "${text}")
    string(REPLACE "${break}" "\n    </p>\n    <p>\n      " text "${text}")
    set(${out} "    <p>\n      ${text}\n    </p>" PARENT_SCOPE)
endfunction()

function(orvane_metainfo_categories out desktop_file)
    file(READ ${desktop_file} entry)
    string(REGEX MATCH "\nCategories=([^\n]*)" line "${entry}")
    set(categories "${CMAKE_MATCH_1}")
    set(xml "")
    foreach(category IN LISTS categories)
        if(category)
            string(APPEND xml "\n    <category>${category}</category>")
        endif()
    endforeach()
    if(NOT xml)
        message(FATAL_ERROR "${desktop_file} names no Categories")
    endif()
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()

function(orvane_metainfo_releases out)
    set(xml "")
    foreach(version IN LISTS ORVANE_RELEASES)
        string(APPEND xml "\n    <release version=\"${version}\" date=\"${ORVANE_RELEASE_${version}_DATE}\">"
                          "\n      <description>\n        <ul>")
        foreach(n RANGE 1 ${ORVANE_RELEASE_${version}_NOTE_COUNT})
            orvane_xml_escape(note "${ORVANE_RELEASE_${version}_NOTE_${n}}")
            string(APPEND xml "\n          <li>${note}</li>")
        endforeach()
        string(APPEND xml "\n        </ul>\n      </description>\n    </release>")
    endforeach()
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()

orvane_xml_escape(ORVANE_METAINFO_SUMMARY "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}")
orvane_metainfo_paragraphs(ORVANE_METAINFO_DESCRIPTION "${ORVANE_DESCRIPTION}")
orvane_metainfo_categories(ORVANE_METAINFO_CATEGORIES ${PROJECT_SOURCE_DIR}/data/${ORVANE_APP_ID}.desktop)
orvane_metainfo_releases(ORVANE_METAINFO_RELEASES)
foreach(name IN ITEMS HOMEPAGE BUGTRACKER SCREENSHOT)
    orvane_xml_escape(ORVANE_METAINFO_${name}_URL "${ORVANE_${name}_URL}")
endforeach()
