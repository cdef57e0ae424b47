#pragma once
// Turns the command-line words after a tool name into the tool's JSON arguments object.

#include "platform/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

struct CliOption;

// Each flag is read as its row in the option table says. True on success; on failure error holds one message
// and arguments may hold what was set before the fault.
[[nodiscard]] bool ParseToolArguments(const automation::ToolDefinition& tool, const std::vector<std::string>& words,
                                      platform::Json* arguments, std::string* error);

// Whether a flag of this row takes next, the word after it, as its value. A boolean flag does not when there
// is no next word or the next word is itself a flag: it is then set to true.
bool TakesValueWord(const CliOption& option, const std::string* next);

// Converts one flag value by kind ("boolean", "integer", "number", "object", "array"; anything else is text).
[[nodiscard]] bool ConvertFlagValue(const std::string& value, std::string_view flag, std::string_view kind,
                                    platform::Json* out, std::string* error);

// Strict base-10 integer and decimal/hexadecimal number grammar, independent of the process locale:
// leading white space and a sign are allowed, nothing may follow, and out-of-range values fail (for a number,
// one too large for a double, or so small that it underflows to zero or to a subnormal value).
[[nodiscard]] bool TryParseInt64(std::string_view text, std::int64_t* out);
[[nodiscard]] bool TryParseDouble(std::string_view text, double* out);

bool IsWholeNumberTick(const platform::Json& value);

}  // namespace wn::cli
