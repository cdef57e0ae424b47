/*
 * Implements the command-line checks by reading the tool's input schema directly: its required
 * list, each property's enum and each property's numeric bounds. Messages name the tool, and for
 * missing values they name the command-line flag where one is mapped, so a user sees what to type.
 * Each check looks at one keyword only, and a schema or argument that is not an object passes
 * untouched.
 */
#include "cli/argument_checks.h"

#include "automation/argument_validation.h"
#include "automation/tool_types.h"
#include "cli/option_table.h"
#include "platform/failure.h"

#include <cmath>
#include <vector>

namespace wn::cli {

namespace {

using platform::Fail;
using platform::Json;

// A bound as the JSON writer writes a double.
std::string BoundText(double value) {
    // JSON has no spelling for infinity or NaN, so a bound that is not finite is printed as 0.
    if (!std::isfinite(value)) return "0";
    return Json(value).Dump(0);
}

// Numbers come through as doubles and booleans as 1 or 0. Any other kind, a string included, reads
// as 0, so a string value is judged against the bounds as if it were 0.
double ReadAsDouble(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Int64:
        case Json::Kind::Uint64:
        case Json::Kind::Double:
            return value.AsDouble();
        case Json::Kind::Bool:
            return value.AsBool() ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

}  // namespace

bool CheckRequired(const automation::ToolDefinition& tool, Json* arguments, std::string* error) {
    const Json& schema = tool.inputSchema;
    const Json& required = schema.Get("required");
    if (!required.IsArray()) return true;
    std::string missing;
    for (const Json& entry : required.AsArray()) {
        const std::string name = entry.AsString();
        if (name.empty() || arguments->Contains(name)) continue;
        const Json& property = schema.Get("properties").Get(name);
        // A required array that may be empty, with minItems absent or 0, is filled in as an empty
        // array instead of being reported missing.
        if (property.IsObject() && property.Get("type").StringView() == "array" &&
            property.Get("minItems").AsInt64(0) == 0) {
            arguments->Set(name, Json::MakeArray());
            continue;
        }
        if (!missing.empty()) missing += ", ";
        // The missing name is shown as the flag the user would type when the option table maps
        // one, and as the schema name otherwise; names are joined with commas.
        const CliOption* option = OptionFor(tool.name, name);
        missing += option ? option->flag : name;
    }
    if (missing.empty()) return true;
    return Fail(error, tool.name + " requires " + missing);
}

bool CheckEnums(const automation::ToolDefinition& tool, const Json& arguments, std::string* error) {
    const Json& properties = tool.inputSchema.Get("properties");
    if (!properties.IsObject() || !arguments.IsObject()) return true;
    for (const auto& [name, value] : arguments.AsObject()) {
        const Json& choices = properties.Get(name).Get("enum");
        if (!choices.IsArray() || choices.Size() == 0) continue;
        const std::string text = value.AsString();
        // A number entry allows the same number, however it is spelled; a text entry the same text.
        bool allowed = automation::EnumHoldsNumber(choices, value);
        std::string list;
        bool first = true;
        for (const Json& choice : choices.AsArray()) {
            // Numbers are listed in NumberText form so the message shows them as the comparison
            // sees them; text entries match only by the exact string.
            const std::string option = choice.IsNumber() ? automation::NumberText(choice) : choice.AsString();
            if (!choice.IsNumber() && option == text) allowed = true;
            if (!first) list += ", ";
            list += option;
            first = false;
        }
        if (!allowed) return Fail(error, tool.name + ": " + name + " must be " + list);
    }
    return true;
}

bool CheckRange(const Json& schema, const Json& value, const std::string& label, std::string* error) {
    if (!schema.IsObject()) return true;
    const std::string_view type = schema.Get("type").StringView();
    if (type != "integer" && type != "number") return true;
    const double x = ReadAsDouble(value);
    const bool hasMinimum = schema.Contains("minimum");
    const bool hasMaximum = schema.Contains("maximum");
    const double minimum = hasMinimum ? ReadAsDouble(schema.Get("minimum")) : 0.0;
    const double maximum = hasMaximum ? ReadAsDouble(schema.Get("maximum")) : 0.0;
    // Written as negated comparisons so that a NaN fails both and counts as out of range. With
    // minimum 0 and maximum 1, a value of 1.5 yields "must be between 0 and 1".
    const bool out = (hasMinimum && !(x >= minimum)) || (hasMaximum && !(x <= maximum));
    if (!out) return true;
    std::string range;
    if (hasMinimum && hasMaximum) {
        range = "between " + BoundText(minimum) + " and " + BoundText(maximum);
    } else if (hasMinimum) {
        range = BoundText(minimum) + " or more";
    } else {
        range = BoundText(maximum) + " or less";
    }
    return Fail(error, label + " must be " + range);
}

bool CheckRanges(const automation::ToolDefinition& tool, const Json& arguments, std::string* error) {
    const Json& properties = tool.inputSchema.Get("properties");
    if (!properties.IsObject() || !arguments.IsObject()) return true;
    for (const auto& [name, value] : arguments.AsObject()) {
        const Json& property = properties.Get(name);
        if (!property.IsObject()) continue;
        // An array value is checked entry by entry against the items schema, and the first entry
        // out of range stops the check.
        if (value.IsArray()) {
            const std::string label = tool.name + ": every entry in " + name;
            for (const Json& entry : value.AsArray()) {
                if (!CheckRange(property.Get("items"), entry, label, error)) return false;
            }
        } else if (!CheckRange(property, value, tool.name + ": " + name, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace wn::cli
