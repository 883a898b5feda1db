# Installing the game like any Linux game: the binary in bin/, its resources in
# share/powderline/, the desktop entry, icons, AppStream metainfo, the man
# page and the licence files; `make deb` packs the same tree as a Debian
# package (cpack, see cmake/DebianPackage.cmake).
include(GNUInstallDirs)

# The version the game reports with --version.
target_compile_definitions(pl_app PRIVATE PL_VERSION="${PROJECT_VERSION}")
