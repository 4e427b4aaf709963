# What `cmake --install` and `cpack` put on a player's machine.

install(TARGETS zorvane)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvane)
install(FILES packaging/zorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/zorvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_CONTACT "The Zorvane authors")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Build an atom from protons, neutrons and electrons, and watch it become an\nelement or decay. For mouse, touch screen or OpenXR headset.")
# The linked libraries are found by dpkg-shlibdeps; these are opened while the game runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, libgl1")
include(CPack)
