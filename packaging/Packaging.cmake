# Install rules and the Debian package. The layout follows GNUInstallDirs: the executable in
# bin/, the game data in share/rotorfall/, the desktop entry, AppStream metainfo, icons and
# manual page where desktops and man look for them.

set(RF_APP_ID org.rotorfall.Rotorfall)
set(RF_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

# The manual page: its prose from the template, its options from the game's own command line.
add_executable(rotorfall-manpage ${CMAKE_SOURCE_DIR}/tools/manpage/main.cpp)
target_link_libraries(rotorfall-manpage PRIVATE rf_app)
set_target_properties(rotorfall-manpage PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/rotorfall.6
  COMMAND rotorfall-manpage ${RF_PACKAGING}/rotorfall.6.in ${CMAKE_BINARY_DIR}/rotorfall.6
  DEPENDS rotorfall-manpage ${RF_PACKAGING}/rotorfall.6.in VERBATIM)
add_custom_target(manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/rotorfall.6)

install(TARGETS rotorfall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rotorfall)
install(FILES ${RF_PACKAGING}/${RF_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RF_PACKAGING}/${RF_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256 512)
  install(FILES ${RF_PACKAGING}/icons/rotorfall-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${RF_APP_ID}.png)
endforeach()
install(FILES ${RF_PACKAGING}/icons/rotorfall.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${RF_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/rotorfall.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/automation.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB in the build directory makes rotorfall_VERSION_ARCH.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotorfall)
set(CPACK_PACKAGE_VENDOR "The Rotorfall developers")
set(CPACK_PACKAGE_CONTACT "The Rotorfall developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "helicopter-gunship combat game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Fly an armed helicopter gunship over sea, desert, city, snow and dark-ocean maps through 30 "
    "missions and destroy warships, boats, trucks, soldiers, anti-aircraft guns, helicopters, "
    "jets and drones with a machine gun, unguided missiles and guided missiles.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the executable links are found by dpkg-shlibdeps; OpenGL is opened at run time
# through libepoxy, so its dispatcher is named here. Every text is measured and drawn with
# DejaVu Sans Bold from fonts-dejavu-core.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
