# The desktop side of an installed Corvant: the desktop entry, the AppStream metainfo and the
# icon in the hicolor theme (the logo as SVG and PNGs, the PNGs drawn by tools/make_icons.sh);
# the same icon as the desktop program's window icon (a Qt resource); and the tests that the
# desktop tools accept these files. Included where the programs are defined.
include(GNUInstallDirs)

set(CORVANT_APP_ID io.github.corvant.Corvant)
set(CORVANT_ICON_SIZES 48 128 256)
set(CORVANT_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)

install(FILES ${CORVANT_DESKTOP_DIR}/${CORVANT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CORVANT_DESKTOP_DIR}/${CORVANT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CORVANT_DESKTOP_DIR}/${CORVANT_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${CORVANT_ICON_SIZES})
  install(FILES ${CORVANT_DESKTOP_DIR}/icons/${CORVANT_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CORVANT_APP_ID}.png)
endforeach()

# main.cpp makes the window icon from these (":/icons/<id>-<size>.png").
set(icon_files)
foreach(size ${CORVANT_ICON_SIZES})
  list(APPEND icon_files ${CORVANT_DESKTOP_DIR}/icons/${CORVANT_APP_ID}-${size}.png)
endforeach()
qt_add_resources(corvant corvant_icons PREFIX /icons BASE ${CORVANT_DESKTOP_DIR}/icons
                 FILES ${icon_files})
target_compile_definitions(corvant PRIVATE CORVANT_APP_ID="${CORVANT_APP_ID}")

# The tools come from scripts/setup.sh; without one, its test fails rather than vanishing.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
add_test(NAME desktop_entry_valid
         COMMAND ${DESKTOP_FILE_VALIDATE} ${CORVANT_DESKTOP_DIR}/${CORVANT_APP_ID}.desktop)
add_test(NAME metainfo_valid
         COMMAND ${APPSTREAMCLI} validate --no-net --strict
                 ${CORVANT_DESKTOP_DIR}/${CORVANT_APP_ID}.metainfo.xml)
# tools/make_icons.sh --check needs rsvg-convert and ImageMagick's convert.
add_test(NAME icons_match_logo COMMAND ${CMAKE_SOURCE_DIR}/tools/make_icons.sh --check)
set_tests_properties(desktop_entry_valid metainfo_valid icons_match_logo PROPERTIES LABELS gui)
# desktop-file-validate prints its findings and still exits 0 on some hints: none is allowed.
set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint")
