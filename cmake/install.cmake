# What `cmake --install` puts where: the programs, their man pages, the Pascal
# display library for generated programs, the sample fonts where vanbanner
# looks for them, and the sample screens as documentation.
include(GNUInstallDirs)

install(TARGETS vfor vanfont RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/vfor.1 man/vanfont.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# vanbanner and its man page, once its target exists. Deferred to the end of
# the top folder so that the order of the target and this file does not
# matter; a man page without its program would describe a missing command.
function(vantrel_install_vanbanner)
  if(TARGET vanbanner)
    install(TARGETS vanbanner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES man/vanbanner.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vantrel_install_vanbanner)

install(FILES pascal/vforlib.pas pascal/README
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/pascal)

# The fonts folder may still be empty; a glob keeps new fonts from needing an
# edit here.
file(GLOB VANTREL_SAMPLE_FONTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/fonts/*.VFT
  ${CMAKE_SOURCE_DIR}/samples/fonts/*.TDF)
if(VANTREL_SAMPLE_FONTS)
  install(FILES ${VANTREL_SAMPLE_FONTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/fonts)
endif()

file(GLOB VANTREL_SAMPLE_SCREENS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/welcome.*)
# In the package's own documentation folder (named after the package, not
# the CMake project, which GNUInstallDirs' DOCDIR would use).
install(FILES ${VANTREL_SAMPLE_SCREENS} samples/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrel)
