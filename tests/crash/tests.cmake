# Real crashes through the test hooks, each in its own data folder (under Wine in the Windows build),
# and a probe for what zorv cannot reach itself: the report worker's crash, a UI thread with a
# message loop, the crash-logs archive and the crash dialog.
add_executable(crash_probe ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_probe.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_dialog_probe${ZORV_PLATFORM_SUFFIX})
target_link_libraries(crash_probe PRIVATE zorv_crash zorv_automation zorv_warnings)
target_include_directories(crash_probe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/crash)
zorv_script_test(crash.end_to_end ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_e2e_test.py
  $<TARGET_FILE:crash_probe>)
# Under Wine its crashes take turns (each writes a minidump for tens of seconds), which on two cores
# outlasts the suite's usual bound.
set_tests_properties(crash.end_to_end PROPERTIES TIMEOUT 1200)
zorv_script_test(crash.archive_and_dialog ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_archive_dialog_test.py
  $<TARGET_FILE:crash_probe>)
