# `cmake --install build/release --prefix DIR`. The game finds its resources from where its program lies,
# so the installed folder can be moved.
install(TARGETS moonwarden DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION share/moonwarden PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/resources/Icon.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME moonwarden.png)
install(FILES cmake/moonwarden.desktop DESTINATION share/applications)
install(FILES README.md docs/credits.md DESTINATION share/doc/moonwarden)
install(DIRECTORY docs/screenshots DESTINATION share/doc/moonwarden/docs)
