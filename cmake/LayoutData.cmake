# Lays out the program data DATA beside the executable so that the editor runs straight from
# the build tree. The user's skins, screenshots and options are kept apart in the user's data
# folder (or, in portable use, left alone in DATA): see CopyData.cmake.
add_custom_target(layout_data ALL
    COMMAND ${CMAKE_COMMAND}
        -DSOURCE=${CMAKE_SOURCE_DIR}/data
        -DDEST=${TRELVANE_RUNTIME_DIR}/DATA
        -P ${CMAKE_SOURCE_DIR}/cmake/CopyData.cmake
    COMMENT "Laying out DATA beside the executable"
    VERBATIM)
