# Runs at install time, when the final prefix is known, so the desktop entry
# and the launcher name the installed program by its absolute path.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(PROGRAM "${CMAKE_INSTALL_PREFIX}/games/zandvonk")
set(LAUNCHER "${CMAKE_INSTALL_PREFIX}/games/zandvonk-launcher")
configure_file("${ZANDVONK_DESKTOP_DIR}/zandvonk-launcher.in" "${root}/games/zandvonk-launcher"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Named after the AppStream component, as the metainfo's launchable says.
set(desktop_file "share/applications/${ZANDVONK_DESKTOP_ID}.desktop")
configure_file("${ZANDVONK_DESKTOP_DIR}/${ZANDVONK_DESKTOP_ID}.desktop.in" "${root}/${desktop_file}"
               @ONLY)
message(STATUS "Installing: ${root}/games/zandvonk-launcher")
message(STATUS "Installing: ${root}/${desktop_file}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}/games/zandvonk-launcher" "${root}/${desktop_file}")
