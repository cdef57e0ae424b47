#pragma once
// Short command-line checks run before schema validation: missing flags, enumerations and numeric ranges.
// Each returns true when the arguments pass; on a fault it returns false and writes the message (when error
// is not null).

#include "platform/json.h"

#include <string>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

// May complete the arguments with empty arrays for required lists that may be empty.
[[nodiscard]] bool CheckRequired(const automation::ToolDefinition& tool, platform::Json* arguments, std::string* error);
[[nodiscard]] bool CheckEnums(const automation::ToolDefinition& tool, const platform::Json& arguments,
                              std::string* error);
[[nodiscard]] bool CheckRanges(const automation::ToolDefinition& tool, const platform::Json& arguments,
                               std::string* error);
[[nodiscard]] bool CheckRange(const platform::Json& schema, const platform::Json& value, const std::string& label,
                              std::string* error);

}  // namespace wn::cli
