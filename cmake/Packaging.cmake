# The Debian package, made by CPack from the install rules of data/CMakeLists.txt. It is meant
# for a Release build configured with CMAKE_INSTALL_PREFIX=/usr and TEVRIN_GAMES_DIR=ON, as
# scripts/package.sh does; `cpack` in the build folder then writes tevrin_<version>_<arch>.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tevrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Marloq)
set(CPACK_PACKAGE_CONTACT "Marloq <tevrin@marloq.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.marloq.example/eng/pc/tevrin.html")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D tilt-maze puzzle with three balls")
# Lines as Debian shows them, at most 79 characters; CPack indents them and turns the empty
# line into the paragraph mark " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Tevrin is a puzzle on a square maze board seen in 3D. The board holds three
balls, red, green and blue, and three slots of the same colours. Tilting the
board makes every ball roll one cell that way at once, unless a wall or a ball
that has itself stopped holds it back. The game is won when each ball lies in
the slot of its own colour.

It has 20 built-in levels on 3 x 3 boards and three level sets of 30 games on
5 x 5 and 7 x 7 boards, a daily game that is the same for every player, and
plays more games from game files. It keeps the three best times and the fewest
moves of every game, and statistics of the player's wins.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps. What it does not see: libEGL is
# only the dispatcher, Mesa's EGL is what gives the off-screen context, and Mesa's DRI drivers
# hold llvmpipe, which draws when there is no GPU.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
# The game's dialogs and texts are laid out for DejaVu Sans; any other font also works. Qt's
# Wayland platform lets the game open its window on a Wayland desktop without XWayland. Qt's
# translations give its file dialog and message-box buttons the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland, qt6-translations-l10n")

# 0644 files, 0755 folders and program, whatever the umask of whoever builds the package; the
# program without symbols.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_STRIP_FILES ON)

include(CPack)
