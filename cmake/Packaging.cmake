# What `cmake --install` and `cpack` put on a player's machine.

install(TARGETS zorvane)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvane)
install(FILES packaging/zorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/zorvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian asks every package for its copyright, its changelog and a manual page for each program.
set(ZORVANE_MAINTAINER "The Zorvane authors <zorvane@example.org>" CACHE STRING
  "Who answers for the .deb: a name and an e-mail address")
set(docs ${CMAKE_INSTALL_DATADIR}/doc/zorvane)
install(FILES packaging/copyright DESTINATION ${docs})
configure_file(packaging/changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.gz
  COMMAND sh -c "gzip -9nc changelog > changelog.gz"
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  VERBATIM)
add_custom_target(package-changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${docs})

find_program(HELP2MAN help2man)
if(HELP2MAN)
  # FILES and ENVIRONMENT, which --help leaves out.
  set(manual_sections ${CMAKE_CURRENT_SOURCE_DIR}/packaging/zorvane.h2m)
  add_custom_command(OUTPUT zorvane.6.gz
    COMMAND ${HELP2MAN} --no-info --section=6 "--name=${PROJECT_DESCRIPTION}" --include=${manual_sections}
            --output=zorvane.6 $<TARGET_FILE:zorvane>
    COMMAND gzip -9nf zorvane.6
    DEPENDS zorvane ${manual_sections}
    VERBATIM)
  add_custom_target(manual-page ALL DEPENDS zorvane.6.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "Without help2man there is no manual page")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_CONTACT "${ZORVANE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Build an atom from protons, neutrons and electrons, and watch it become an\nelement or decay. For mouse, touch screen or OpenXR headset.")
# The linked libraries are found by dpkg-shlibdeps; these are opened while the game runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, libgl1")
include(CPack)
