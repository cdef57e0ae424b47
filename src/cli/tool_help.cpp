/*
 * Prints one tool's help from its JSON input schema. The usage line shows a bracketed flag for
 * each schema property that has a command-line option, and the Options list that follows covers
 * every property. A property with no flag is shown as reachable only through --arguments. Boolean
 * properties take no value placeholder. Enum choices and numeric bounds are listed under their
 * entry, and tools that return images get an extra --save-images option in both sections.
 */
#include "cli/tool_help.h"

#include "automation/argument_validation.h"
#include "automation/tool_types.h"
#include "cli/option_table.h"
#include "platform/json.h"

#include <sstream>
#include <string>

namespace wn::cli {

namespace {

using platform::Json;

// Only a "type" text of exactly "boolean" counts; any other type leaves the property printed with
// a <name> value placeholder.
bool IsBooleanProperty(const Json& property) {
    return property.Get("type").StringView() == "boolean";
}

// The schema's "required" list is searched in order; a list that is not an array, or entries that
// are not strings, never mark a property as required.
bool IsRequired(const Json& required, const std::string& name) {
    if (!required.IsArray()) return false;
    for (const Json& entry : required.AsArray()) {
        if (entry.IsString() && entry.StringView() == name) return true;
    }
    return false;
}

// The output stream's default floating-point form (%g, six significant digits).
std::string BoundText(const Json& bound) {
    // A missing or non-numeric bound prints as "any", so a schema with only a minimum of 0 reads
    // "range: 0 to any".
    if (!bound.IsNumber()) return "any";
    std::ostringstream text;
    // For example 1e7 prints as 1e+07 and 1234567 as 1.23457e+06.
    text << bound.AsDouble();
    return text.str();
}

}  // namespace

void PrintToolHelp(const automation::ToolDefinition& tool, std::ostream& out) {
    const Json& properties = tool.inputSchema.Get("properties");
    out << "Usage:\n  zorv " << tool.name;
    if (properties.IsObject()) {
        // Properties without a flag are left out of the usage line; the Options list still shows
        // them under --arguments.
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
    // A schema with no properties ends the help after the description, so no empty Options heading
    // is printed.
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
        if (option && option->Repeatable()) out << " (repeatable)";
        if (IsRequired(required, name)) out << "  required";
        const Json& description = property.Get("description");
        if (description.IsString() && !description.StringView().empty()) out << "\n      " << description.StringView();
        // The choices come from the property's own enum, or from its "items" enum for an array
        // property, so a list of fixed words still shows what it accepts.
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
        // A range is printed only for a numeric type with at least one numeric bound; for example,
        // a minimum of 1 with no maximum gives "range: 1 to any".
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
