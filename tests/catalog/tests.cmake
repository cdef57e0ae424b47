# The catalog as clients see it, checked by two JSON Schema validators nobody here wrote.
add_executable(catalog_dump ${CMAKE_CURRENT_SOURCE_DIR}/catalog/catalog_dump.cpp)
target_link_libraries(catalog_dump PRIVATE zorv_catalog zorv_warnings)

zorv_script_test(catalog.schemas_jsonschema
  ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/catalog/check_catalog_schemas.py $<TARGET_FILE:catalog_dump>)
zorv_node_test(catalog.schemas_ajv
  ${CMAKE_CURRENT_SOURCE_DIR}/catalog/ajv_compile_schemas.mjs $<TARGET_FILE:catalog_dump>)
# Schemas at work on both paths, the command line and tools/call, one table per group of tools.
file(GLOB schema_row_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/catalog/*_schema_rows.py)
foreach(script ${schema_row_scripts})
  get_filename_component(stem ${script} NAME_WE)
  string(REGEX REPLACE "_schema_rows$" "" stem ${stem})
  zorv_script_test(catalog.schema_rows_${stem} ${ZORV_PYTHON} ${script})
endforeach()
