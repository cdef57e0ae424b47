# The builders and the validator checked against Python's jsonschema (Draft 2020-12).
add_executable(schema_probe ${CMAKE_CURRENT_SOURCE_DIR}/schema/schema_probe.cpp)
target_link_libraries(schema_probe PRIVATE zorv_catalog zorv_warnings)

zorv_script_test(schema.metaschema
  ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/schema/metaschema_check.py $<TARGET_FILE:schema_probe>)
zorv_script_test(schema.validation_differential
  ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/schema/validation_differential.py $<TARGET_FILE:schema_probe>)
