# Installing like a desktop game: the program, its assets, a menu entry with icons, AppStream
# metainfo and a man page, in the usual places; and a Debian package through CPack.
include(GNUInstallDirs)
set(CATLINE_APP_ID org.catline.Catline)
set(CATLINE_HOMEPAGE "https://catline.org" CACHE STRING
  "Home page named in the AppStream metainfo (the screenshots are found below it)")

install(TARGETS catline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds these as ../share/catline beside its bin/ folder.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/catline)
# The installed assets carry their own manifest, which the program checks them against.
install(FILES ${CMAKE_BINARY_DIR}/assets.manifest DESTINATION ${CMAKE_INSTALL_DATADIR}/catline)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CATLINE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/catline_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${CATLINE_APP_ID}.png)
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants man pages compressed, without a time stamp in the archive.
configure_file(${CMAKE_SOURCE_DIR}/packaging/catline.6 ${CMAKE_BINARY_DIR}/packaging/catline.6
  @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/catline.6.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/catline.6
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/catline.6)
add_custom_target(catline_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/catline.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/catline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME catline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle tycoon game about cat railway lines")
set(CPACK_PACKAGE_DESCRIPTION
  "Trains of up to ten carriages stand at a station; passenger cats queue, show their tickets, board and pay. Unlock and upgrade carriages, rebuild them for prestige, buy research, hire CEOs and earn while away.")
set(CPACK_PACKAGE_CONTACT "The Catline developers <catline@localhost>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CATLINE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the program links (dpkg-shlibdeps); the fonts it opens by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, fonts-tlwg-loma-ttf")
include(CPack)
