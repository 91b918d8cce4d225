# Runs at install time, when the final prefix is known, so the desktop entry
# and the launcher name the installed program by its absolute path. Both are
# written in the build tree first and then installed like every other file:
# with fixed modes, and folders of fixed modes made for them, whatever the
# umask of the one who builds. file(INSTALL) puts DESTDIR in front itself.
set(PROGRAM "${CMAKE_INSTALL_PREFIX}/${ZANDVONK_PROGRAM_DIR}/zandvonk")
set(LAUNCHER "${CMAKE_INSTALL_PREFIX}/games/zandvonk")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(staged "${ZANDVONK_DESKTOP_BUILD_DIR}/installed")
configure_file("${ZANDVONK_DESKTOP_DIR}/zandvonk-launcher.in" "${staged}/zandvonk" @ONLY)
# Named after the AppStream component, as the metainfo's launchable says.
set(desktop_name "${ZANDVONK_DESKTOP_ID}.desktop")
configure_file("${ZANDVONK_DESKTOP_DIR}/${desktop_name}.in" "${staged}/${desktop_name}" @ONLY)
file(INSTALL "${staged}/zandvonk" DESTINATION "${CMAKE_INSTALL_PREFIX}/games"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)
file(INSTALL "${staged}/${desktop_name}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
