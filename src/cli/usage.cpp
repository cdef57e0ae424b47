/*
 * Prints the top-level help in four parts: fixed command lines, every catalog tool name wrapped to
 * a fixed width, every flag of the command-line option table with a type placeholder, and the exit
 * codes. Option entries are gathered into an ordered set first. As a result they print sorted, and
 * identical entries from options that share a flag print once.
 */
#include "cli/usage.h"

#include "cli/option_table.h"

#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"
#include "platform/product_info.h"

#include <set>
#include <string>

namespace wn::cli {

namespace {

constexpr std::size_t kUsageWidth = 74;

std::string Placeholder(const CliOption& option) {
    if (option.FromFile()) return " <file>";
    const std::string_view kind = IsList(option.kind) ? option.ItemType() : option.Type();
    if (kind == "boolean") return " <bool>";
    if (kind == "integer") return " <id>";
    if (kind == "number") return " <n>";
    return " <text>";
}

}  // namespace

bool IsHelpArg(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

void PrintUsage(std::ostream& out) {
    platform::RebrandedOutput rebranded(out, platform::kProductInfo);
    out << "Usage:\n"
           "  zorv --version [--json]\n"
           "  zorv tools [--json]\n"
           "  zorv guide [--json]\n"
           "  zorv user-guide [--json]\n"
           "  zorv mcp\n"
           "  zorv <tool-name> [options]\n"
           "\n";

    const auto& tools = catalog::ToolCatalog();
    const std::string header = "Tools (" + std::to_string(tools.size()) + "):";
    out << header;
    std::size_t line = header.size();
    for (const automation::ToolDefinition& tool : tools) {
        // A name wraps when its leading space and name would pass the width with one column to
        // spare. For example, at column 70 a three-letter name needs 70 + 3 + 2 = 75 > 74, so it
        // starts a new line indented by 6.
        if (line + tool.name.size() + 2 > kUsageWidth) {
            out << "\n      ";
            line = 6;
        }
        out << ' ' << tool.name;
        line += tool.name.size() + 1;
    }

    out << "\n\nOptions, each tool taking the ones its schema names:";
    std::set<std::string> entries;
    for (const auto& [key, option] : CliOptionTable()) {
        std::string entry = option.flag + Placeholder(option);
        if (option.Repeatable()) entry += " (repeatable)";
        entries.insert(std::move(entry));
    }
    // Starting the counter at the full width forces the first entry onto a new line, so the
    // options begin below their heading.
    line = kUsageWidth;
    for (const std::string& entry : entries) {
        if (line + 1 + entry.size() > kUsageWidth) {
            out << "\n ";
            line = 1;
        }
        out << ' ' << entry;
        line += entry.size() + 1;
    }

    out << "\n\n"
           "  --arguments <json-object> reaches anything a flag does not.\n"
           "  A word a tool does not take is refused with the list it does.\n"
           "\n"
           "Exit codes: 0 ok, 2 bad arguments, 3 the tool call failed,\n"
           "            4 Zorvane is not running, 5 the tool refused.\n"
           "            A refusal is a call Zorvane understood and declined;\n"
           "            error.code names which one.\n";
}

}  // namespace wn::cli
