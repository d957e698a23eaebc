# Where an installation puts the game and its parts, and the same layout in
# the build tree. The game finds its sound module by the path from its own
# folder, so one rule holds in the build tree, in an installed prefix and in
# an installation moved elsewhere.
include(GNUInstallDirs)

# The application's id, after the maker's address: the desktop entry, the
# metainfo and the icon are named by it.
set(SEAWRANGLER_APP_ID example.vostramere.Seawrangler)

# Debian puts games in games/ beside bin/, and its PATH for every user
# includes /usr/games and /usr/local/games.
set(SEAWRANGLER_PROGRAM_DIR games)

if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    message(FATAL_ERROR "CMAKE_INSTALL_LIBDIR must lie inside the prefix, so that the game finds "
        "its sound module wherever the installation is moved")
endif()

# No other program links the module, so it stays in a folder of the game's own.
set(SEAWRANGLER_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/seawrangler)
file(RELATIVE_PATH SEAWRANGLER_MODULE_DIR_FROM_PROGRAM
    ${CMAKE_INSTALL_PREFIX}/${SEAWRANGLER_PROGRAM_DIR} ${CMAKE_INSTALL_PREFIX}/${SEAWRANGLER_MODULE_DIR})

set(SEAWRANGLER_BUILD_PROGRAM_DIR ${PROJECT_BINARY_DIR}/${SEAWRANGLER_PROGRAM_DIR})
set(SEAWRANGLER_BUILD_MODULE_DIR ${PROJECT_BINARY_DIR}/${SEAWRANGLER_MODULE_DIR})
