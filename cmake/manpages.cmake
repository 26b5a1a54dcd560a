# The manual pages corvant(1) and corvant-cli(1), written from the programs' own --help by
# tools/make_man_pages.sh (help2man, from scripts/setup.sh) and installed with the programs.
include(GNUInstallDirs)
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man_dir ${CMAKE_BINARY_DIR}/man)
  add_custom_command(
    OUTPUT ${man_dir}/corvant.1.gz ${man_dir}/corvant-cli.1.gz
    COMMAND ${CMAKE_SOURCE_DIR}/tools/make_man_pages.sh ${CMAKE_BINARY_DIR} ${man_dir}
    DEPENDS corvant corvant-cli ${CMAKE_SOURCE_DIR}/tools/make_man_pages.sh
    COMMENT "Writing the manual pages from the programs' --help")
  add_custom_target(corvant_man ALL DEPENDS ${man_dir}/corvant.1.gz ${man_dir}/corvant-cli.1.gz)
  install(FILES ${man_dir}/corvant.1.gz ${man_dir}/corvant-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no manual pages (scripts/setup.sh installs it)")
endif()
