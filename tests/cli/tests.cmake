# Script tests of the command line. Each runs the real zorv (under Wine in the Windows build).
zorv_script_test(cli.startup ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/cli/startup_test.py)
