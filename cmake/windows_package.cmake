# The Windows installer (NSIS, with an uninstaller and a Start-menu entry)
# and a portable zip holding orvane.exe alone.
set(CPACK_GENERATOR NSIS ZIP)
# A 64-bit installer for a 64-bit program, installing under the 64-bit
# Program Files. NSIS's stubs are 32-bit otherwise, which a 64-bit-only
# Windows (or wine) cannot run. The line goes into the script's head.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvane)
set(CPACK_PACKAGE_EXECUTABLES orvane Orvane)
set(CPACK_NSIS_PACKAGE_NAME Orvane)
set(CPACK_NSIS_DISPLAY_NAME Orvane)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\orvane.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(ORVANE_PACKAGE_FILE_NAME orvane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${ORVANE_PACKAGE_FILE_NAME})
