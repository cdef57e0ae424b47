#include "cli/tools_command.h"

#include "cli/exit_codes.h"
#include "cli/option_table.h"

#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"
#include "platform/json.h"
#include "platform/json_writer.h"

namespace wn::cli {

namespace {

using platform::Json;

constexpr std::size_t kNameField = 30;

void PrintToolLines(const automation::ToolDefinition& tool, std::string& text) {
    text += "  ";
    text += tool.name;
    if (tool.name.size() < kNameField) text.append(kNameField - tool.name.size(), ' ');
    if (!tool.readOnly) text += "[changes state] ";
    text += tool.description;
    text += '\n';
    const Json& properties = tool.inputSchema.Get("properties");
    if (!properties.IsObject()) return;
    const Json& required = tool.inputSchema.Get("required");
    for (const auto& [name, property] : properties.AsObject()) {
        text += "      ";
        if (const CliOption* option = OptionFor(tool.name, name)) {
            text += option->flag;
        } else {
            text += "--arguments '{\"" + name + "\": ...}'";
        }
        if (property.Get("type").StringView() != "boolean") text += " <" + name + ">";
        if (required.IsArray()) {
            for (const Json& entry : required.AsArray()) {
                if (entry.IsString() && entry.StringView() == name) {
                    text += "  required";
                    break;
                }
            }
        }
        text += '\n';
    }
}

}  // namespace

int PrintToolList(const CliArgs& args, std::ostream& out) {
    // Each definition is written as it is built and then dropped: the catalog is never held whole,
    // so the memory of one tool is reused by the next instead of a fresh block for every schema.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json") {
            automation::ToolListingWriter writer(&out);
            catalog::WriteCatalogListing(writer);
            out << "\n";
            return kExitOk;
        }
    }
    std::string text;
    catalog::VisitToolCatalog([&text](automation::ToolDefinition&& tool) { PrintToolLines(tool, text); });
    out << text;
    return kExitOk;
}

}  // namespace wn::cli
