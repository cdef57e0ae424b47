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
bool CheckRequired(const automation::ToolDefinition& tool, platform::Json* arguments, std::string* error);
bool CheckEnums(const automation::ToolDefinition& tool, const platform::Json& arguments, std::string* error);
bool CheckRanges(const automation::ToolDefinition& tool, const platform::Json& arguments, std::string* error);
bool CheckRange(const platform::Json& schema, const platform::Json& value, const std::string& label, std::string* error);

}  // namespace wn::cli
