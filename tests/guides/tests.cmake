# The text forms of `zorv guide` and `zorv user-guide` against golden files, and their JSON forms.
zorv_script_test(guides.golden_output ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/guides/guide_output_test.py)
