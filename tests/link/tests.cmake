# The bridge client against the editor double, through the real pipe, in both builds.
if(TARGET zorv_editor_double AND TARGET zorv_link_client)
  zorv_script_test(link.bridge_end_to_end ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/link/bridge_e2e_test.py)
endif()
