# The Debian package that `cpack -G DEB` builds from the install rules: its
# runtime dependencies are found by dpkg-shlibdeps from the installed
# programs, so they follow whatever ncurses and C++ runtime the build links.
set(CPACK_PACKAGE_NAME vantrel)
if(PROJECT_VERSION)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
else()
  set(CPACK_PACKAGE_VERSION 1.0.0)
endif()
set(CPACK_PACKAGE_CONTACT "Vantrel screen tools maintainers <vantrel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "colour text screens of bulletin-board systems: viewer, converter, font tools")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "vfor reads, shows and converts 80x50 colour text screens in six BBS formats\n\
(VBBS, ANSI, Wildcat!, Renegade, PCBoard, plain text) and writes them as Pascal\n\
programs; vanfont edits block-letter fonts; vanbanner writes text in them.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Only needed to build the Pascal programs that `vfor -p` writes.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fp-compiler)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
