# Real crashes through the test hooks, each in its own data folder (under Wine in the Windows build),
# and a probe for the paths zorv cannot reach itself.
add_executable(crash_probe ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_probe.cpp)
target_link_libraries(crash_probe PRIVATE zorv_core)
zorv_script_test(crash.end_to_end ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_e2e_test.py
  $<TARGET_FILE:crash_probe>)
