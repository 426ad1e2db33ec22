# Run by CPack on the staged Debian tree: Debian keeps games in /usr/games and their data in
# /usr/share/games, while an install to a prefix keeps bin/ and share/. The program looks in both.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/bin/catline")
  message(FATAL_ERROR "no ${usr}/bin/catline to move to /usr/games")
endif()
file(MAKE_DIRECTORY "${usr}/games" "${usr}/share/games")
file(RENAME "${usr}/bin/catline" "${usr}/games/catline")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
file(RENAME "${usr}/share/catline" "${usr}/share/games/catline")
