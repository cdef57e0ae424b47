/*
 * Turns the words after a tool name into a JSON arguments object. ParseToolArguments walks the
 * words as flag and value pairs and looks each flag up in that tool's option table. It converts
 * each value through ReadOptionValue, which reads a text file, a JSON file, or the word itself by
 * its rule or its schema type. The number parsers skip white space by the C locale's rules, so
 * results do not depend on the process locale. Repeatable flags gather into arrays that are set
 * only after the last word.
 */
#include "cli/argument_parser.h"
#include "platform/json_file.h"

#include "automation/argument_validation.h"
#include "automation/tool_types.h"
#include "cli/option_table.h"
#include "platform/failure.h"
#include "platform/path_text.h"
#include "platform/whole_file.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace wn::cli {

namespace {

using platform::Fail;
using platform::Json;

// White space as the C locale's isspace knows it, whatever locale the process runs in.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips leading white space and one sign; returns whether the sign was a minus.
bool TakeSign(std::string_view& text) {
    while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
    // Only one sign is taken; a second, as in "--5", is left in the text for the caller, whose
    // next check refuses it.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// Regular files only: a pipe or a device would block the read or never end.
bool ReadTextFile(const CliOption& option, const std::string& path, Json* out, std::string* error) {
    std::string bytes;
    switch (platform::ReadWholeRegularFile(platform::PathFromUtf8(path), bytes, option.maxFileBytes, {})) {
        case platform::WholeFileStatus::Ok:
            break;
        case platform::WholeFileStatus::NotFound:
        case platform::WholeFileStatus::CannotOpen:
            return Fail(error, option.flag + " could not be opened: " + path);
        // Any other status is treated as an empty file, so it gets the size message below rather
        // than one of its own.
        default:
            bytes.clear();
            break;
    }
    if (bytes.empty()) {
        // The limit is shown in whole MiB by integer division: a limit of 5 MiB reads as 5, and
        // anything under 1 MiB reads as 0.
        return Fail(error, option.flag + " must be readable, nonempty, and no larger than " +
                               std::to_string(option.maxFileBytes / (1024 * 1024)) + " MiB");
    }
    *out = Json(std::move(bytes));
    return true;
}

bool ReadJsonArgumentFile(const CliOption& option, const std::string& path, Json* out, std::string* error) {
    std::string reason;
    if (!platform::ReadJsonFile(platform::PathFromUtf8(path), out, {}, option.maxFileBytes, &reason)) {
        std::string message = option.flag + " could not be read";
        if (!reason.empty()) message += ": " + reason;
        return Fail(error, std::move(message));
    }
    // List options must hold an array and all others an object, and this is checked before any
    // element is looked at.
    const bool wantsArray = IsList(option.kind);
    if (wantsArray ? !out->IsArray() : !out->IsObject())
        return Fail(error, option.flag + (wantsArray ? " must contain a JSON array" : " must contain a JSON object"));
    if (option.rule == ValueRule::WholeNumberTicks) {
        for (const Json& tick : out->AsArray()) {
            if (!IsWholeNumberTick(tick)) return Fail(error, option.flag + " must contain only whole-number ticks");
        }
    }
    return true;
}

// A value given as the word after the flag: its rule when it has one, else its kind (a list's element kind).
bool ConvertWord(const CliOption& option, const std::string& word, Json* out, std::string* error) {
    // A rule overrides the kind. PositiveInteger refuses 0 and negatives and stores the number
    // unsigned. ZeroOrMore takes 0 and up, as an integer or a double depending on the option's
    // kind.
    switch (option.rule) {
        case ValueRule::PositiveInteger: {
            std::int64_t number = 0;
            if (!TryParseInt64(word, &number) || number <= 0)
                return Fail(error, option.flag + " must be a positive integer");
            *out = Json(static_cast<std::uint64_t>(number));
            return true;
        }
        case ValueRule::ZeroOrMore: {
            if (option.kind == OptionKind::Integer) {
                std::int64_t number = 0;
                if (TryParseInt64(word, &number) && number >= 0) {
                    *out = Json(number);
                    return true;
                }
            } else {
                double number = 0;
                // "not less than 0" lets a NaN through; the range checks refuse it later with their own message.
                if (TryParseDouble(word, &number) && !(number < 0)) {
                    *out = Json(number);
                    return true;
                }
            }
            return Fail(error, option.flag + " must be zero or more");
        }
        default:
            break;
    }
    // Without a rule, the word converts by its schema type; for a list option that is the type of
    // its elements.
    const std::string_view kind = IsList(option.kind) ? option.ItemType() : option.Type();
    return ConvertFlagValue(word, option.flag, kind, out, error);
}

bool ReadOptionValue(const CliOption& option, const std::string& word, Json* out, std::string* error) {
    switch (option.source) {
        case ValueSource::TextFile:
            return ReadTextFile(option, word, out, error);
        case ValueSource::JsonFile:
            return ReadJsonArgumentFile(option, word, out, error);
        case ValueSource::Word:
            break;
    }
    return ConvertWord(option, word, out, error);
}

// "--arguments": a whole JSON object whose members are set as they stand.
bool MergeArgumentsObject(const std::string& word, Json* arguments, std::string* error) {
    Json parsed;
    if (!ConvertFlagValue(word, "--arguments", "object", &parsed, error)) return false;
    // Members are set one by one, so a flag placed later can override any of them, and they can
    // override a flag placed earlier.
    for (const auto& [name, value] : parsed.AsObject()) arguments->Set(name, value);
    return true;
}

}  // namespace

bool TryParseInt64(std::string_view text, std::int64_t* out) {
    const bool negative = TakeSign(text);
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::uint64_t magnitude = 0;
    // The magnitude is read unsigned so that the one negative value with no positive twin fits.
    // "-9223372036854775808" gives a magnitude of the maximum plus 1 and maps to the minimum,
    // while one more is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Trailing text, white space included, makes the whole word invalid.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > kMaxPositive + 1) return false;
        *out = magnitude == kMaxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                             : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude > kMaxPositive) return false;
        *out = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool TryParseDouble(std::string_view text, double* out) {
    const bool negative = TakeSign(text);
    // from_chars does not accept a leading plus but does accept a minus, so a second sign is
    // refused here rather than read.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    std::chars_format format = std::chars_format::general;
    // from_chars in hex format takes no 0x prefix, so the prefix is stripped and the format
    // switched: "0x1p4" parses as 16 and "-0x10" as -16.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        if (text.empty() || text.front() == '+' || text.front() == '-') return false;
        format = std::chars_format::hex;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // A subnormal result has lost precision to underflow: out of range, as a value that underflows to zero is.
    if (std::fpclassify(value) == FP_SUBNORMAL) return false;
    *out = negative ? -value : value;
    return true;
}

bool IsWholeNumberTick(const Json& value) {
    return automation::IsWholeNumber(value);
}

bool ConvertFlagValue(const std::string& value, std::string_view flag, std::string_view kind, Json* out,
                      std::string* error) {
    const std::string w(flag);
    // Boolean words match exactly and are case sensitive, so "True" is refused.
    if (kind == "boolean") {
        if (value == "true" || value == "1" || value == "yes") {
            *out = Json(true);
        } else if (value == "false" || value == "0" || value == "no") {
            *out = Json(false);
        } else {
            return Fail(error, w + " must be true, false, yes, no, 1, or 0");
        }
        return true;
    }
    if (kind == "integer") {
        std::int64_t number = 0;
        if (!TryParseInt64(value, &number)) return Fail(error, w + " must be a whole number");
        *out = Json(number);
        return true;
    }
    if (kind == "number") {
        double number = 0;
        if (!TryParseDouble(value, &number)) return Fail(error, w + " must be a number");
        *out = Json(number);
        return true;
    }
    if (kind == "object" || kind == "array") {
        Json parsed;
        std::string reason;
        const bool ok = Json::Parse(value, &parsed, &reason);
        if (!ok || (kind == "object" ? !parsed.IsObject() : !parsed.IsArray())) {
            std::string message = w + " must be a JSON " + std::string(kind);
            if (!ok && !reason.empty()) message += ": " + reason;
            return Fail(error, std::move(message));
        }
        *out = std::move(parsed);
        return true;
    }
    *out = Json(value);
    return true;
}

bool TakesValueWord(const CliOption& option, const std::string* next) {
    // A non-boolean option always takes the next word. A boolean one takes it only when there is a
    // next word and it does not start with "--". So a boolean flag followed by "false" consumes
    // it, while one followed by another flag is set to true and parsing moves on.
    return option.kind != OptionKind::Boolean || (next && !next->starts_with("--"));
}

bool ParseToolArguments(const automation::ToolDefinition& tool, const std::vector<std::string>& words, Json* arguments,
                        std::string* error) {
    const Json& properties = tool.inputSchema.Get("properties");
    // Values of repeatable options gather here by property name, apart from arguments, so several
    // words can add to one array.
    std::map<std::string, Json, std::less<>> lists;

    std::size_t i = 0;
    while (i < words.size()) {
        const std::string& w = words[i];
        if (!w.starts_with("--")) return Fail(error, "unexpected argument: " + w);
        const std::string* value = i + 1 < words.size() ? &words[i + 1] : nullptr;

        if (w == "--arguments") {
            if (!value) return Fail(error, w + " requires a value");
            if (!MergeArgumentsObject(*value, arguments, error)) return false;
            i += 2;
            continue;
        }

        CliOptionMatch match;
        const bool found = FindCliOption(tool.name, w, &match);
        // A flag must be in this tool's option table and must also name a property of its schema.
        if (!found || !properties.IsObject() || !properties.Contains(match.name)) {
            // A flag that some other tool knows gets its own message, distinct from a word no tool
            // knows.
            if (IsKnownFlag(w)) return Fail(error, w + " is not an option for " + tool.name + ValidOptionsHint(tool));
            return Fail(error, "unknown option: " + w + ValidOptionsHint(tool));
        }
        const CliOption& option = *match.option;
        if (!TakesValueWord(option, value)) {
            arguments->Set(match.name, Json(true));
            i += 1;
            continue;
        }
        if (!value) return Fail(error, w + " requires a value");

        Json converted;
        if (!ReadOptionValue(option, *value, &converted, error)) return false;
        if (option.Repeatable()) {
            // try_emplace creates the array on the first use of the flag and reuses it afterward,
            // so the same repeatable flag given 1 and then 2 yields [1, 2].
            auto [entry, created] = lists.try_emplace(match.name, Json::MakeArray());
            entry->second.PushBack(std::move(converted));
        } else {
            arguments->Set(match.name, std::move(converted));
        }
        i += 2;
    }
    // The gathered lists are set last, so they replace any member of the same name from
    // --arguments, whatever the order of the words.
    for (auto& [name, list] : lists) arguments->Set(name, std::move(list));
    return true;
}

}  // namespace wn::cli
