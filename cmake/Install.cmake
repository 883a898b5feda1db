# Installing the game like any Linux game: the binary in bin/, its resources in
# share/powderline/, the desktop entry, icons, AppStream metainfo, the man
# page and the licence files where Debian keeps them. `make deb` packs the same
# tree as a Debian package with cpack.
include(GNUInstallDirs)

set(PL_APP_ID example.powderline.Powderline)
set(PL_PACKAGING "${CMAKE_SOURCE_DIR}/packaging")

# The version the game reports with --version.
target_compile_definitions(pl_app PRIVATE PL_VERSION="${PROJECT_VERSION}")

# The man page: its options come from the game's own option table.
add_executable(gen_man "${CMAKE_SOURCE_DIR}/tools/gen_man/gen_man.cpp")
target_compile_options(gen_man PRIVATE ${PL_WARNINGS})
target_link_libraries(gen_man PRIVATE pl_app)
set(OPTIONS "@OPTIONS@")  # left for gen_man
configure_file("${PL_PACKAGING}/powderline.6.in" "${CMAKE_BINARY_DIR}/packaging/powderline.6.in" @ONLY)
configure_file("${PL_PACKAGING}/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
configure_file("${PL_PACKAGING}/${PL_APP_ID}.metainfo.xml.in" "${CMAKE_BINARY_DIR}/packaging/${PL_APP_ID}.metainfo.xml" @ONLY)
find_program(PL_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/packaging/powderline.6.gz" "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
  COMMAND gen_man "${CMAKE_BINARY_DIR}/packaging/powderline.6.in" "${CMAKE_BINARY_DIR}/packaging/powderline.6"
  COMMAND ${PL_GZIP} -9nf "${CMAKE_BINARY_DIR}/packaging/powderline.6"
  COMMAND ${PL_GZIP} -9nkf "${CMAKE_BINARY_DIR}/packaging/changelog"
  DEPENDS gen_man "${CMAKE_BINARY_DIR}/packaging/powderline.6.in" "${CMAKE_BINARY_DIR}/packaging/changelog"
  COMMENT "Writing the man page")
add_custom_target(packaging_docs ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/powderline.6.gz")

install(TARGETS powderline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/resources/" DESTINATION ${CMAKE_INSTALL_DATADIR}/powderline
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES "${PL_PACKAGING}/${PL_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${PL_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES "${PL_PACKAGING}/icons/${PL_APP_ID}-${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PL_APP_ID}.png)
endforeach()
install(FILES "${PL_PACKAGING}/icons/${PL_APP_ID}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES "${CMAKE_BINARY_DIR}/packaging/powderline.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${PL_PACKAGING}/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.gz" "${CMAKE_SOURCE_DIR}/THIRD_PARTY.md"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/powderline)

# The Debian package: `make deb` builds in its own folder with the binary in
# games/, where Debian keeps games (/usr/games/powderline), and runs cpack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME powderline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Powderline developers")
set(CPACK_PACKAGE_CONTACT "The Powderline developers <developers@powderline.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D snowboarding game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Carve down looping mountain courses, jump off kickers, hold grabs, spin and
flip, grind rails and collect pickups. Missions have a clock and targets;
wins earn tokens and medals, and tokens buy boards, outfits and grabs.
Plays with keyboard, game pad, mouse or touch screen, in fifteen languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://powderline.example/")
# Libraries from what the binary links (dpkg-shlibdeps); on top, the fonts it
# finds through fontconfig, the OpenGL library SDL opens for the window and
# the drivers behind it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# FFmpeg's libraries are opened when a clip first plays, so shlibdeps does
# not see them: they are named here, by the major versions built against.
set(PL_FFMPEG_PACKAGES "")
foreach(lib avformat avcodec swscale swresample avutil)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_lib${lib}_VERSION}")
  string(APPEND PL_FFMPEG_PACKAGES ", lib${lib}${major}")
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, libgl1${PL_FFMPEG_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)

# The installed tree validates and the installed game runs from any folder.
find_program(PL_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(PL_APPSTREAMCLI appstreamcli)
if(PL_DESKTOP_FILE_VALIDATE AND PL_APPSTREAMCLI)
  add_test(NAME Install.TreeValidatesAndRunsFromRoot
           COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/check-install.sh" "${CMAKE_BINARY_DIR}")
endif()
