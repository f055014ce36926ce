# What "cmake --install" installs, and the Debian package that "cpack" makes of it.

# Not GNUInstallDirs: the program looks for its install folder at ../share/brelo from its own.
install(TARGETS brelo RUNTIME DESTINATION bin)
install(DIRECTORY ${BRELO_INSTALL_FOLDER}/data DESTINATION share/brelo)
install(FILES src/components/parva/assets/images/brelo.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES data/brelo.desktop DESTINATION share/applications)

# dpkg-shlibdeps finds the linked libraries. What is loaded at run time stands under "# Running" in the list.
set(package_list ${PROJECT_SOURCE_DIR}/scripts/packages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${package_list})
file(READ ${package_list} packages)
if(NOT packages MATCHES "\n# Running\n([^#]+)")
    message(FATAL_ERROR "${package_list} has no section \"# Running\"")
endif()
string(REGEX MATCHALL "[^\n]+" loaded_packages "${CMAKE_MATCH_1}")
list(TRANSFORM loaded_packages REPLACE ":.*" "")
list(JOIN loaded_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils) # opens links in the browser

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brelo)
set(CPACK_PACKAGE_CONTACT "The Brelo developers <developers@brelo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION "Brelo downloads course books from an online library, keeps them on a bookshelf
for reading offline, scores their tests and bakes the badges that they award.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
