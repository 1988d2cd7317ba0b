# cmake --install: the editor, its program data and its desktop integration.
#   <prefix>/bin/trelvane (and trelvane-cli where it is built)
#   <prefix>/lib/<architecture>/trelvane/   the jingle player's media back end, loaded at the
#                                           first play from there (TRELVANE_MODULE_DIR)
#   <prefix>/share/trelvane/DATA            the default skin, the sample skins, the languages
#   <prefix>/share/applications/<id>.desktop, <prefix>/share/metainfo/<id>.metainfo.xml
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/<id>.png
#   <prefix>/share/man/man1/trelvane.1.gz, trelvane-cli.1.gz
#   <prefix>/share/doc/trelvane/copyright, changelog.gz
# The program finds its DATA as "../share/trelvane/DATA" from its own folder (AppPaths::find),
# so the layout here is fixed and a moved install still works.
install(TARGETS trelvane RUNTIME DESTINATION bin)
install(TARGETS trelvane_jingles LIBRARY DESTINATION ${TRELVANE_MODULE_DIR})
if(TARGET trelvane-cli)
    install(TARGETS trelvane-cli RUNTIME DESTINATION bin)
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Defaut ${CMAKE_SOURCE_DIR}/data/Collection
                  ${CMAKE_SOURCE_DIR}/data/Language
        DESTINATION share/trelvane/DATA
        PATTERN ".keep" EXCLUDE)

configure_file(${CMAKE_SOURCE_DIR}/packaging/trelvane.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${TRELVANE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/trelvane.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TRELVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TRELVANE_APP_ID}.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TRELVANE_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
# The icon skingen draws, also every window's icon (ui/resources).
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/ui/resources/AppIcon${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${TRELVANE_APP_ID}.png)
endforeach()

# The manual pages (packaging/*.1.in, the version filled in) and the package's copyright and
# changelog, compressed as Debian ships them: gzip -9n, no name or time stamp inside, so the
# same sources give the same bytes.
set(TRELVANE_DOCS ${CMAKE_BINARY_DIR}/packaging/doc)
set(compressed)
foreach(page trelvane trelvane-cli)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/${page}.1.in ${TRELVANE_DOCS}/${page}.1 @ONLY)
    list(APPEND compressed ${TRELVANE_DOCS}/${page}.1)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${TRELVANE_DOCS}/changelog COPYONLY)
list(APPEND compressed ${TRELVANE_DOCS}/changelog)
set(gzipped)
foreach(file ${compressed})
    add_custom_command(OUTPUT ${file}.gz
                       COMMAND gzip -9nkf ${file}
                       DEPENDS ${file}
                       COMMENT "Compressing ${file}"
                       VERBATIM)
    list(APPEND gzipped ${file}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${gzipped})
install(FILES ${TRELVANE_DOCS}/trelvane.1.gz DESTINATION share/man/man1)
if(TARGET trelvane-cli)
    install(FILES ${TRELVANE_DOCS}/trelvane-cli.1.gz DESTINATION share/man/man1)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${TRELVANE_DOCS}/changelog.gz
        DESTINATION share/doc/trelvane)

# cpack -G DEB: a Debian package installing into /usr. dpkg-shlibdeps finds the Qt 6, C++ and
# libarchive libraries the programs link; what is only loaded at run time is named here: the
# GStreamer plugins that play the jingles (MP3 needs "good") and a font, without which every
# glyph is a box. libarchive's run-time library, which reads and writes skin archives, is named
# as well, so that the dependency holds even where dpkg-shlibdeps cannot run.
set(CPACK_PACKAGE_NAME trelvane)
set(CPACK_PACKAGE_VENDOR "The Trelvane developers")
set(CPACK_PACKAGE_CONTACT "The Trelvane developers <trelvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skin editor for the SCDS1 flash card")
set(CPACK_PACKAGE_DESCRIPTION
    "Trelvane makes MoonShell skins for the SCDS1 flash card: it assembles a skin\n\
from its collection or any picture, edits every colour against a live\n\
miniature of the two screens, and saves the skin to the collection, straight\n\
onto the card's micro SD card or into any folder.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://trelvane.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, libarchive13, \
qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
