#pragma once

#include <ostream>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

// The usage line and the option list of one tool.
void PrintToolHelp(const automation::ToolDefinition& tool, std::ostream& out);

}  // namespace wn::cli
