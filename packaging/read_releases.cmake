# Reads releases.cmake. ORVANE_RELEASES lists the versions, newest first; for
# each, ORVANE_RELEASE_<version>_DATE holds its date (YYYY-MM-DD),
# ORVANE_RELEASE_<version>_NOTE_COUNT the number of its notes and
# ORVANE_RELEASE_<version>_NOTE_<n> the nth, from 1. Each note is a variable
# of its own, not a list item, so that it may hold semicolons.
set(ORVANE_RELEASES)
function(orvane_release version date)
    if(NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
        message(FATAL_ERROR "releases.cmake: release ${version} has date '${date}', not YYYY-MM-DD")
    endif()
    math(EXPR note_count "${ARGC} - 2")
    if(note_count LESS 1)
        message(FATAL_ERROR "releases.cmake: release ${version} says nothing about what it brought")
    endif()
    if(version IN_LIST ORVANE_RELEASES)
        message(FATAL_ERROR "releases.cmake: release ${version} is listed twice")
    endif()
    list(APPEND ORVANE_RELEASES ${version})
    set(ORVANE_RELEASES ${ORVANE_RELEASES} PARENT_SCOPE)
    set(ORVANE_RELEASE_${version}_DATE ${date} PARENT_SCOPE)
    set(ORVANE_RELEASE_${version}_NOTE_COUNT ${note_count} PARENT_SCOPE)
    foreach(n RANGE 1 ${note_count})
        math(EXPR argument "${n} + 1")
        set(ORVANE_RELEASE_${version}_NOTE_${n} "${ARGV${argument}}" PARENT_SCOPE)
    endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/releases.cmake)

# A new version needs its notes before it can be packaged.
if(NOT ORVANE_RELEASES)
    message(FATAL_ERROR "packaging/releases.cmake lists no release")
endif()
list(GET ORVANE_RELEASES 0 orvane_newest_release)
if(NOT orvane_newest_release STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "project() names version ${PROJECT_VERSION}, but the newest release in "
                        "packaging/releases.cmake is ${orvane_newest_release}: add the new release's notes there")
endif()
unset(orvane_newest_release)
