# Run by `cmake --install`: writes the desktop entry with the place of the program under the prefix chosen then, which
# may differ from the one the build was configured with.
set(bindir "${CMAKE_INSTALL_PREFIX}/bin")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/quendrix.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/quendrix.desktop.in" "${entry}" @ONLY)
