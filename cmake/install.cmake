# The standard layout that cmake --install and the Debian package write
# under their prefix (/usr, /usr/local, ~/.local):
#   bin/                          the programs
#   share/zelvo-minibridge/       CV.INI, language files, help pages, the
#                                 INSTALLED marker, card/, MyHands/
#   share/applications/           the menu entry
#   share/icons/hicolor/          the program icon
#   share/metainfo/               its AppStream description
#   share/doc/zelvo-minibridge/   copyright and changelog
#   share/man/                    manual pages
# The marker makes the tree installed even where it is writable (root's
# own /usr): each user's files go to the XDG folders (common/mbpaths.h).
# The build's dist/ keeps the flat, portable layout.
set(MB_SHARE share/zelvo-minibridge)
foreach(t cvmini cvauto cvsetup cvtool)
  if(TARGET ${t})
    install(TARGETS ${t} RUNTIME DESTINATION bin)
  endif()
endforeach()
# The shipped defaults from the sources: dist/bin/CV.INI and dist/MyHands
# may hold what a developer changed while playing.
install(FILES ${MB_BIN_DATA} ${CMAKE_SOURCE_DIR}/setup/INSTALLED DESTINATION ${MB_SHARE})
install(FILES ${MB_SAMPLE_HANDS} DESTINATION ${MB_SHARE}/MyHands)
install(DIRECTORY ${MB_DIST}/card/ DESTINATION ${MB_SHARE}/card)
if(TARGET icons)
  install(DIRECTORY ${MB_DIST}/share/icons ${MB_DIST}/share/metainfo ${MB_DIST}/share/applications
          DESTINATION share)
endif()

set(MB_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${MB_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${MB_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
# Manual pages, compressed the same way: the games in section 6, cvtool in 1.
set(MB_MAN_GZ ${MB_CHANGELOG_GZ})
foreach(page cvmini.6 cvauto.6 cvsetup.6 cvtool.1)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/man/${page} > ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/man/${page})
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${gz} DESTINATION share/man/man${section})
  list(APPEND MB_MAN_GZ ${gz})
endforeach()
add_custom_target(packagedocs ALL DEPENDS ${MB_MAN_GZ})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${MB_CHANGELOG_GZ}
        DESTINATION share/doc/zelvo-minibridge)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME zelvo-minibridge)
set(CPACK_PACKAGE_VENDOR Zelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zelvo <minibridge@zelvo.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching form of bridge against the computer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "MiniBridge is the teaching form of contract bridge: instead of bidding,
each player announces his high-card points, the side with more points
declares and chooses a part score or a game and a trump suit, and the
cards are played under the rules of bridge. Zelvo MiniBridge plays one
seat, several or none with and against three computer players, in
practice sessions and in team matches against a closed room played by
the computer.")
# Debian keeps section games for programs in /usr/games; these stay in
# bin/ with every other install, and MiniBridge is bridge's teaching form.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zelvo.com/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The dependencies from the shared libraries the programs link, and the
# SQLite driver of Qt that the play history loads as a plug-in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The Expert (level 4) opens libdds when it is first used, and the
# language files name Liberation and Noto CJK fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdds0, fonts-liberation2, fonts-noto-cjk")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
