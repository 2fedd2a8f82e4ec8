# What `cmake --install` puts under the prefix, and the Debian package `make package` builds.
include(GNUInstallDirs)

# The help pages beside the programs in the build folder (the program looks in ./guida first),
# and under share/orvento/guida once installed.
file(GLOB ORVENTO_GUIDA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/guida/*)
foreach(pagina IN LISTS ORVENTO_GUIDA)
  get_filename_component(nome ${pagina} NAME)
  configure_file(${pagina} ${CMAKE_BINARY_DIR}/guida/${nome} COPYONLY)
endforeach()

install(TARGETS orvento-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual page of the batch tool, with the project's version written in.
configure_file(${CMAKE_SOURCE_DIR}/resources/orvento-cli.1.in ${CMAKE_BINARY_DIR}/orvento-cli.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/orvento-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(ORVENTO_QT)
  install(TARGETS orvento RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${ORVENTO_GUIDA} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvento/guida)
install(FILES ${CMAKE_SOURCE_DIR}/resources/orvento.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/orvento.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME orvento)
set(CPACK_PACKAGE_VENDOR "Orvento")
set(CPACK_PACKAGE_CONTACT "Orvento <orvento@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Allenatore di Sudoku 9x9")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvento verifica uno schema come lo risolverebbe una persona, lo valuta e ne guida il gioco con consigli graduati.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvento)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link to become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window names, beside the libraries found above.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-comic-neue")
include(CPack)

# The installed tree, from a temporary prefix: the programs, the help, the desktop entry (checked
# by desktop-file-validate) and the icon.
add_test(NAME installazione
  COMMAND ${CMAKE_SOURCE_DIR}/tests/installazione.sh ${CMAKE_BINARY_DIR} $<BOOL:${ORVENTO_QT}>)
