# Real crashes through the test hooks, each in its own data folder (under Wine in the Windows build).
zorv_script_test(crash.end_to_end ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/crash/crash_e2e_test.py)
