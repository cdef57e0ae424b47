#pragma once
// Help pages on automation: the MCP server and agent workflows.
// The stored bodies, before the shortcut wording is rewritten for the platform; used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring McpMarkdown();
std::wstring AgentWorkflowsMarkdown();

}  // namespace wn::catalog
