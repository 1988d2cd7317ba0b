# Script mode: lays out the program data of SOURCE (the repository's data folder) in DEST (the
# DATA folder beside the executable).
#
# The default skin, the sample skins and the shipped languages are refreshed on every build.
# The user's own data never lies here: it is in the user's data folder, which this script
# never names. Only in portable use (a file "portable" beside DEST) is DEST the user's data
# too; then a sample skin is laid out only where the collection has no folder of its name, a
# language file only where it is missing, and Options.ini only when missing, so that a
# rebuild never replaces what the user saved or chose.
get_filename_component(exe_folder ${DEST} DIRECTORY)
set(portable FALSE)
if(EXISTS ${exe_folder}/portable AND NOT IS_DIRECTORY ${exe_folder}/portable)
    set(portable TRUE)
endif()

file(MAKE_DIRECTORY ${DEST}/Defaut)
file(COPY ${SOURCE}/Defaut/ DESTINATION ${DEST}/Defaut)

file(MAKE_DIRECTORY ${DEST}/Collection)
file(GLOB samples LIST_DIRECTORIES true RELATIVE ${SOURCE}/Collection ${SOURCE}/Collection/*)
foreach(sample ${samples})
    if(NOT IS_DIRECTORY ${SOURCE}/Collection/${sample})
        continue()
    endif()
    if(NOT portable OR NOT EXISTS ${DEST}/Collection/${sample})
        file(COPY ${SOURCE}/Collection/${sample} DESTINATION ${DEST}/Collection)
    endif()
endforeach()

file(MAKE_DIRECTORY ${DEST}/Language)
file(GLOB languages RELATIVE ${SOURCE}/Language ${SOURCE}/Language/*)
foreach(language ${languages})
    if(NOT portable OR NOT EXISTS ${DEST}/Language/${language})
        file(COPY ${SOURCE}/Language/${language} DESTINATION ${DEST}/Language)
    endif()
endforeach()

if(portable)
    file(MAKE_DIRECTORY ${DEST}/ScreenShots)
    if(EXISTS ${SOURCE}/Options.ini AND NOT EXISTS ${DEST}/Options.ini)
        file(COPY ${SOURCE}/Options.ini DESTINATION ${DEST})
    endif()
endif()
