# What `cmake --install` puts where: the programs, their man pages, the Pascal
# display library for generated programs, the sample fonts where vanbanner
# looks for them, and the sample screens as documentation. Included after
# every program target exists, so a program added later is installed once its
# target is there.
include(GNUInstallDirs)

install(TARGETS vfor vanfont RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET vanbanner)
  install(TARGETS vanbanner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# A man page per installed program: a page without its program would
# describe a command that is not there.
set(VANTREL_MAN_PAGES man/vfor.1 man/vanfont.1)
if(TARGET vanbanner)
  list(APPEND VANTREL_MAN_PAGES man/vanbanner.1)
endif()
install(FILES ${VANTREL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES pascal/vforlib.pas pascal/README
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/pascal)

# The fonts folder may still be empty; a glob keeps new fonts from needing an
# edit here.
file(GLOB VANTREL_SAMPLE_FONTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/fonts/*)
if(VANTREL_SAMPLE_FONTS)
  install(FILES ${VANTREL_SAMPLE_FONTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/fonts)
endif()

file(GLOB VANTREL_SAMPLE_SCREENS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/welcome.*)
# In the package's own documentation folder (named after the package, not
# the CMake project, which GNUInstallDirs' DOCDIR would use).
install(FILES ${VANTREL_SAMPLE_SCREENS} samples/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrel)
