# Lays out DATA beside the executable so that the editor runs straight from the build tree.
# The shipped files are refreshed on every build; Options.ini is copied only when missing,
# so that the language a user picked in the build tree survives a rebuild.
add_custom_target(layout_data ALL
    COMMAND ${CMAKE_COMMAND}
        -DSOURCE=${CMAKE_SOURCE_DIR}/data
        -DDEST=${TRELVANE_RUNTIME_DIR}/DATA
        -P ${CMAKE_SOURCE_DIR}/cmake/CopyData.cmake
    COMMENT "Laying out DATA beside the executable"
    VERBATIM)
