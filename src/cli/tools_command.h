#pragma once

#include <string>
#include <vector>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

// The compact JSON text of {"tools": ToolListJson(tools)}, without its line feed.
std::string ToolListText(const std::vector<automation::ToolDefinition>& tools);

}  // namespace wn::cli
