# Tests of the program as a desktop installs it: the desktop entry and the
# AppStream metadata pass their validators, and the Debian package unpacks
# into a working program. A test whose tool is missing is skipped (code 77).
set(TOOL_TEST ${CMAKE_CURRENT_SOURCE_DIR}/tests/with_tool.sh)

add_test(NAME desktop_entry_valid
         COMMAND ${TOOL_TEST} desktop-file-validate ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.desktop)
add_test(NAME metainfo_valid
         COMMAND ${TOOL_TEST} appstreamcli validate --no-net ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml)

# Starts the unpacked program on the virtual X display and looks for its menu.
# Only the build that is shipped is packaged: a sanitizer build links more.
if(NOT WORD_GROUPS_SANITIZE)
  add_test(NAME package_installs_and_starts
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_test.sh ${CMAKE_CURRENT_BINARY_DIR} ${APP_ID})
  set_tests_properties(package_installs_and_starts PROPERTIES RESOURCE_LOCK xdisplay SKIP_RETURN_CODE 77)
endif()

# An outside client on the AT-SPI bus of a D-Bus session of its own drives
# the real program on the virtual X display, as a screen reader would.
add_test(NAME screen_reader_x11_test
         COMMAND ${TOOL_TEST} dbus-run-session -- /usr/bin/python3
                 ${CMAKE_CURRENT_SOURCE_DIR}/tests/screen_reader_test.py $<TARGET_FILE:word-groups>)
set_tests_properties(screen_reader_x11_test PROPERTIES RESOURCE_LOCK xdisplay)

set_tests_properties(desktop_entry_valid metainfo_valid screen_reader_x11_test PROPERTIES SKIP_RETURN_CODE 77)
