#include "cli/cli_context.h"
#include "cli/option_table.h"
#include "cli/tool_help.h"

#include "automation/argument_validation.h"
#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"
#include "platform/json.h"
#include "platform/product_info.h"

#include <set>
#include <sstream>

namespace wn::cli {

namespace {

using platform::Json;

constexpr std::size_t kUsageWidth = 74;

std::string Placeholder(const CliOption& option) {
    if (option.fromFile) return " <file>";
    const std::string& kind = option.type == "array" ? option.itemType : option.type;
    if (kind == "boolean") return " <bool>";
    if (kind == "integer") return " <id>";
    if (kind == "number") return " <n>";
    return " <text>";
}

bool IsBooleanProperty(const Json& property) { return property.Get("type").StringView() == "boolean"; }

bool IsRequired(const Json& required, const std::string& name) {
    if (!required.IsArray()) return false;
    for (const Json& entry : required.AsArray()) {
        if (entry.IsString() && entry.StringView() == name) return true;
    }
    return false;
}

// The output stream's default floating-point form (%g, six significant digits).
std::string BoundText(const Json& bound) {
    if (!bound.IsNumber()) return "any";
    std::ostringstream text;
    text << bound.AsDouble();
    return text.str();
}

}  // namespace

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
        if (option.type == "array" && !option.fromFile) entry += " (repeatable)";
        entries.insert(std::move(entry));
    }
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

void PrintToolHelp(const automation::ToolDefinition& tool, std::ostream& out) {
    const Json& properties = tool.inputSchema.Get("properties");
    out << "Usage:\n  zorv " << tool.name;
    if (properties.IsObject()) {
        for (const auto& [name, property] : properties.AsObject()) {
            const CliOption* option = OptionFor(tool.name, name);
            if (!option) continue;
            out << " [" << option->flag;
            if (!IsBooleanProperty(property)) out << " <" << name << ">";
            out << "]";
        }
    }
    if (tool.returnsImages) out << " [--save-images <directory>]";
    out << "\n\n" << tool.description << "\n";
    if (!properties.IsObject() || properties.Size() == 0) return;

    out << "\nOptions:\n";
    const Json& required = tool.inputSchema.Get("required");
    for (const auto& [name, property] : properties.AsObject()) {
        const CliOption* option = OptionFor(tool.name, name);
        out << "  ";
        if (option) {
            out << option->flag;
        } else {
            out << "--arguments '{\"" << name << "\": ...}'";
        }
        if (!IsBooleanProperty(property)) out << " <" << name << ">";
        if (option && option->type == "array" && !option->fromFile) out << " (repeatable)";
        if (IsRequired(required, name)) out << "  required";
        const Json& description = property.Get("description");
        if (description.IsString() && !description.StringView().empty()) out << "\n      " << description.StringView();
        const Json* choices = &property.Get("enum");
        if (!choices->IsArray()) choices = &property.Get("items").Get("enum");
        if (choices->IsArray() && choices->Size() > 0) {
            out << "\n      one of: ";
            bool first = true;
            for (const Json& choice : choices->AsArray()) {
                if (!first) out << ", ";
                out << (choice.IsNumber() ? automation::NumberText(choice) : std::string(choice.StringView()));
                first = false;
            }
        }
        const std::string_view type = property.Get("type").StringView();
        if (type == "number" || type == "integer") {
            const Json& minimum = property.Get("minimum");
            const Json& maximum = property.Get("maximum");
            if (minimum.IsNumber() || maximum.IsNumber())
                out << "\n      range: " << BoundText(minimum) << " to " << BoundText(maximum);
        }
        out << "\n";
    }
    if (tool.returnsImages) {
        out << "  --save-images <directory>\n"
               "      Write returned image blocks here. Defaults to the current directory.\n";
    }
}

}  // namespace wn::cli
