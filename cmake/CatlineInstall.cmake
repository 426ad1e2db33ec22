# Installing like a desktop game: the program, its assets, a menu entry with icons, AppStream
# metainfo and a man page, in the usual places; and a Debian package through CPack.
include(GNUInstallDirs)
set(CATLINE_APP_ID org.catline.Catline)
# Neither is set by default: there is no home page yet, and AppStream wants screenshots as web
# addresses. Given a base address, the metainfo names docs/*.png below it.
set(CATLINE_HOMEPAGE "" CACHE STRING "Home page named in the AppStream metainfo (none by default)")
# Debian's control file must name an address; the reserved .invalid domain says plainly that there
# is none yet, where a made-up one would send mail nowhere.
set(CATLINE_MAINTAINER "The Catline developers <developers@catline.invalid>" CACHE STRING
  "Maintainer of the Debian package and its changelog")
set(CATLINE_SCREENSHOT_BASE "" CACHE STRING
  "Web address the AppStream screenshots (docs/station.png, ...) are published under")

install(TARGETS catline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds these as ../share/catline beside its bin/ folder.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/catline)
# The installed assets carry their own manifest, which the program checks them against.
install(FILES ${CMAKE_BINARY_DIR}/assets.manifest DESTINATION ${CMAKE_INSTALL_DATADIR}/catline)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CATLINE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/catline_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${CATLINE_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/catline.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${CATLINE_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The optional parts of the metainfo, as whole elements, so that none is left with an empty address.
set(CATLINE_METAINFO_URL "")
if(CATLINE_HOMEPAGE)
  set(CATLINE_METAINFO_URL "<url type=\"homepage\">${CATLINE_HOMEPAGE}</url>")
endif()
# The screenshots below a base address, with what each shows as its caption.
function(catline_metainfo_screenshots base out)
  set(xml "")
  foreach(shot "station.png|The station: cats queue, show their tickets and board the train"
      "research.png|Research raises the fares, the train's speed and the service"
      "offline.png|The welcome back: what the lines earned while the player was away")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    set(kind "")
    if(file STREQUAL "station.png")
      set(kind " type=\"default\"")
    endif()
    string(APPEND xml "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
      "      <image>${base}/${file}</image>\n    </screenshot>\n")
  endforeach()
  set(${out} "<screenshots>\n${xml}  </screenshots>" PARENT_SCOPE)
endfunction()

# The install test validates the metainfo as built and, with screenshots, as a publisher would.
set(CATLINE_METAINFO_SCREENSHOTS "")
catline_metainfo_screenshots("https://screenshots.invalid/catline" CATLINE_METAINFO_SCREENSHOTS)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/with-screenshots.metainfo.xml @ONLY)
set(CATLINE_METAINFO_SCREENSHOTS "")
if(CATLINE_SCREENSHOT_BASE)
  catline_metainfo_screenshots("${CATLINE_SCREENSHOT_BASE}" CATLINE_METAINFO_SCREENSHOTS)
endif()

configure_file(${CMAKE_SOURCE_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CATLINE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants its changelog and man pages compressed, without a time stamp in the archive.
configure_file(${CMAKE_SOURCE_DIR}/packaging/catline.6 ${CMAKE_BINARY_DIR}/packaging/catline.6
  @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/catline.6.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/catline.6
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/catline.6)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog
  @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(catline_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/catline.6.gz
  ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/catline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME catline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle tycoon game about cat railway lines")
# Debian's control file keeps description lines within 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Trains of up to ten carriages stand at a station; passenger cats queue, show
their tickets, board and pay. Unlock and upgrade carriages, rebuild them for
prestige, buy research, hire CEOs and earn while away.")
set(CPACK_PACKAGE_CONTACT ${CATLINE_MAINTAINER})
if(CATLINE_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${CATLINE_HOMEPAGE})
endif()
# Debian's place for games: /usr/games and /usr/share/games (an install to a prefix keeps bin/).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/MoveToGames.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the program links (dpkg-shlibdeps); the fonts it opens by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, fonts-tlwg-loma-ttf")
include(CPack)
