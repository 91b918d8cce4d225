# Runs at install time, when the final prefix is known, so the desktop entry
# and the launcher name the installed program by its absolute path.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(PROGRAM "${CMAKE_INSTALL_PREFIX}/games/zandvonk")
set(LAUNCHER "${CMAKE_INSTALL_PREFIX}/games/zandvonk-launcher")
configure_file("${ZANDVONK_DESKTOP_DIR}/zandvonk-launcher.in" "${root}/games/zandvonk-launcher"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file("${ZANDVONK_DESKTOP_DIR}/zandvonk.desktop.in"
               "${root}/share/applications/zandvonk.desktop" @ONLY)
message(STATUS "Installing: ${root}/games/zandvonk-launcher")
message(STATUS "Installing: ${root}/share/applications/zandvonk.desktop")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}/games/zandvonk-launcher"
     "${root}/share/applications/zandvonk.desktop")
