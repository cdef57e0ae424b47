# zorv mcp from outside: raw JSON-RPC lines, and the official MCP client SDK.
zorv_script_test(automation.mcp_raw_lines ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/automation/mcp_raw_lines_test.py)
zorv_node_test(automation.mcp_sdk_client ${CMAKE_CURRENT_SOURCE_DIR}/node/mcp_sdk_client_test.mjs)
