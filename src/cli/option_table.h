#pragma once
// The command-line option table: which flag sets which argument of which tool, and what kind of value it takes.

#include <map>
#include <string>
#include <string_view>

namespace wn::automation {
struct ToolDefinition;
}

namespace wn::cli {

struct CliOption {
    std::string flag;      // as typed, with its two leading dashes
    std::string type;      // "boolean", "integer", "number", "string", "object" or "array"
    std::string itemType;  // element kind of an "array" row, else empty
    bool fromFile = false; // the value is the path of a file holding the argument
};

struct CliOptionMatch {
    std::string name;  // the argument the flag sets
    std::string type;
    std::string itemType;
};

// Keys are "tool.argument" (that tool only) or "argument" (every tool whose schema has it).
using CliOptionMap = std::map<std::string, CliOption, std::less<>>;

const CliOptionMap& CliOptionTable();

bool FindCliOption(std::string_view tool, std::string_view flag, CliOptionMatch* out);
bool IsKnownFlag(std::string_view flag);
const CliOption* OptionFor(std::string_view tool, const std::string& argument);
std::string ValidOptionsList(const automation::ToolDefinition& tool);
std::string ValidOptionsHint(std::string_view tool);

}  // namespace wn::cli
