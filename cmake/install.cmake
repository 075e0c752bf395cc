# What `cmake --install` puts where: the programs, their man pages, the Pascal
# display library for generated programs, the sample fonts where vanbanner
# looks for them (VANTREL_FONTS_DIR), and the sample screens as documentation.
install(TARGETS vfor vanfont vanbanner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/vfor.1 man/vanfont.1 man/vanbanner.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES pascal/vforlib.pas pascal/README
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/pascal)

# The fonts folder may still be empty; a glob keeps new fonts from needing an
# edit here.
file(GLOB VANTREL_SAMPLE_FONTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/fonts/*.VFT
  ${CMAKE_SOURCE_DIR}/samples/fonts/*.TDF)
if(VANTREL_SAMPLE_FONTS)
  install(FILES ${VANTREL_SAMPLE_FONTS} DESTINATION ${VANTREL_FONTS_DIR})
endif()

file(GLOB VANTREL_SAMPLE_SCREENS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/welcome.*)
# In the package's own documentation folder (named after the package, not
# the CMake project, which GNUInstallDirs' DOCDIR would use).
install(FILES ${VANTREL_SAMPLE_SCREENS} samples/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrel)
