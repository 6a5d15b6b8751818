# Desktop integration: launcher entry, scalable icon, AppStream metadata, the
# copyright file and changelog, and the Debian package.
include(GNUInstallDirs)
set(ORVANE_APP_ID org.orvane.Orvane)
# Each release is packaged once, as revision 1 of its version: a package
# version with a revision ("2023.02.09-1") carries changelog.Debian.gz.
set(ORVANE_DEBIAN_REVISION 1)

include(packaging/read_releases.cmake)
include(packaging/debian_docs.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS data/${ORVANE_APP_ID}.desktop)
include(packaging/metainfo_text.cmake)
configure_file(data/${ORVANE_APP_ID}.metainfo.xml.in data/${ORVANE_APP_ID}.metainfo.xml @ONLY)

install(FILES data/${ORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${ORVANE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${ORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVANE_DEBIAN_COPYRIGHT} ${ORVANE_DEBIAN_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The manual page is installed with the program (src/app).

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORVANE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package's program is stripped, as Debian ships programs; a plain
# cmake --install leaves it as built.
set(CPACK_STRIP_FILES ON)
# The package's folders are 0755 whatever the builder's umask (Debian 13
# gives its users 002): the folders cpack stages would otherwise be group
# writable, which lintian rejects.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
