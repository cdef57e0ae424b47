# Script tests of the command line. Each runs the real zorv (under Wine in the Windows build).
zorv_script_test(cli.startup ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/cli/startup_test.py)
# Golden texts, the table of bad command lines, and calls against the editor double.
zorv_script_test(cli.golden ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_golden.py)
zorv_script_test(cli.acceptance ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_acceptance.py)
zorv_script_test(cli.editor ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_editor.py)
# The text forms of `zorv guide` and `zorv user-guide` against golden files, and their JSON forms.
zorv_script_test(cli.guide_output ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/cli/guide_output_test.py)
