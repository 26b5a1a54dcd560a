# The Debian package: `cpack -G DEB` in the build folder makes corvant_<version>_<arch>.deb of
# everything the install rules lay out under /usr. dpkg-shlibdeps (dpkg-dev) finds the shared
# libraries the programs need; the rest is named here. scripts/package_test.sh installs the
# package, uses it and removes it again.
set(CORVANT_PACKAGE_MAINTAINER "Corvant developers <corvant@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME corvant)
set(CPACK_PACKAGE_VENDOR "Corvant developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CORVANT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "presort bulk Standard Mail for postal discounts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CORVANT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printouts are set in Arial (fontconfig gives Liberation Sans, of the same metrics, so the
# pages measure and break as designed) and the dialogs ask for Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Corvant presorts bulk Standard Mail for small mailers: churches, clubs,
small businesses and letter shops that send a few hundred to a few
thousand letters or flats at a time. It checks every zip code of plain
text mailing lists against its postal reference lists, sorts the pieces
into 5-digit, 3-digit, scheme, ADC, AADC and mixed trays or sacks, works
out the postage and prints the sort report and the tray and sack labels.

The package holds the desktop program (corvant) and its command-line
twin for batch use (corvant-cli), the postal lists, help and sample
lists.")

include(CPack)
