#include "cli/argument_parser.h"

#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"
#include "cli/option_table.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/whole_file.h"

#include <charconv>
#include <limits>
#include <map>

namespace wn::cli {

namespace {

using platform::Fail;
using platform::Json;

const std::map<std::string, std::string, std::less<>>& SecondsFlags() {
    static const std::map<std::string, std::string, std::less<>> flags{
        {"--at-seconds", "at_seconds"},
        {"--duration-seconds", "duration_seconds"},
        {"--in-seconds", "in_seconds"},
        {"--out-seconds", "out_seconds"},
    };
    return flags;
}

const std::map<std::string, std::string, std::less<>>& IdentifierFlags() {
    static const std::map<std::string, std::string, std::less<>> flags{
        {"--folder-id", "folder_id"},
        {"--nested-sequence-id", "nested_sequence_id"},
        {"--sequence-id", "sequence_id"},
        {"--track-id", "track_id"},
    };
    return flags;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// White space as the C locale's isspace knows it, whatever locale the process runs in.
bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Skips leading white space and one sign; returns whether the sign was a minus.
bool TakeSign(std::string_view& text) {
    while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

bool ReadLottieFile(const std::string& value, Json* arguments, std::string* error) {
    // Regular files only: a pipe or a device would block the read or never end.
    std::string bytes;
    switch (platform::ReadWholeRegularFile(platform::PathFromUtf8(value), bytes, kMaxLottieFileBytes, {})) {
        case platform::WholeFileStatus::Ok: break;
        case platform::WholeFileStatus::NotFound:
        case platform::WholeFileStatus::CannotOpen:
            *error = "--lottie-json-file could not be opened: " + value;
            return false;
        default: bytes.clear(); break;
    }
    if (bytes.empty()) {
        *error = "--lottie-json-file must be readable, nonempty, and no larger than 4 MiB";
        return false;
    }
    arguments->Set("lottie_json", Json(std::move(bytes)));
    return true;
}

bool ReadArgumentFile(const std::string& value, Json* out, std::string* reason) {
    return platform::ReadJsonFile(platform::PathFromUtf8(value), out, reason, {}, kMaxArgumentFileBytes);
}

}  // namespace

bool TryParseInt64(std::string_view text, std::int64_t* out) {
    const bool negative = TakeSign(text);
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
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
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    std::chars_format format = std::chars_format::general;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        if (text.empty() || text.front() == '+' || text.front() == '-') return false;
        format = std::chars_format::hex;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    *out = negative ? -value : value;
    return true;
}

bool IsWholeNumberTick(const Json& value) { return value.IsInteger(); }

bool ConvertFlagValue(const std::string& value, std::string_view flag, std::string_view kind, Json* out,
                      std::string* error) {
    const std::string w(flag);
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

bool ParseToolArguments(std::string_view tool, const std::vector<std::string>& words, Json* arguments,
                        std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    const automation::ToolDefinition* definition = automation::FindTool(catalog::ToolCatalog(), tool);
    std::map<std::string, Json, std::less<>> lists;

    std::size_t i = 0;
    while (i < words.size()) {
        const std::string& w = words[i];
        if (!StartsWith(w, "--")) return Fail(error, "unexpected argument: " + w);

        CliOptionMatch match;
        if (w != "--arguments") {
            const bool found = FindCliOption(tool, w, &match);
            const Json* properties = definition ? &definition->inputSchema.Get("properties") : nullptr;
            if (!found || !properties || !properties->IsObject() || !properties->Contains(match.name)) {
                if (IsKnownFlag(w))
                    return Fail(error, w + " is not an option for " + std::string(tool) + ValidOptionsHint(tool));
                return Fail(error, "unknown option: " + w + ValidOptionsHint(tool));
            }
            if (match.type == "boolean" && (i + 1 == words.size() || StartsWith(words[i + 1], "--"))) {
                arguments->Set(match.name, Json(true));
                i += 1;
                continue;
            }
        }
        if (i + 1 == words.size()) return Fail(error, w + " requires a value");
        const std::string& v = words[i + 1];

        if (w == "--arguments") {
            Json parsed;
            std::string reason;
            const bool ok = Json::Parse(v, &parsed, &reason);
            if (!ok || !parsed.IsObject()) {
                std::string message = "--arguments must be a JSON object";
                if (!ok && !reason.empty()) message += ": " + reason;
                return Fail(error, std::move(message));
            }
            for (const auto& [name, value] : parsed.AsObject()) arguments->Set(name, value);
        } else if (w == "--lottie-json-file") {
            if (!ReadLottieFile(v, arguments, error)) return false;
        } else if ((w == "--definition-file" && tool == "edit_mask") || (w == "--points-file" && tool == "add_mask_area") ||
                   w == "--keep-ranges-file") {
            Json content;
            std::string reason;
            if (!ReadArgumentFile(v, &content, &reason)) return Fail(error, w + " could not be read: " + reason);
            const bool wantsObject = w == "--definition-file";
            if (wantsObject && !content.IsObject()) return Fail(error, w + " must contain a JSON object");
            if (!wantsObject && !content.IsArray()) return Fail(error, w + " must contain a JSON array");
            const char* name = wantsObject ? "definition" : (w == "--points-file" ? "points" : "keep_ranges");
            arguments->Set(name, std::move(content));
        } else if (w == "--ticks-file") {
            Json content;
            std::string reason;
            if (!ReadArgumentFile(v, &content, &reason)) {
                std::string message = "--ticks-file could not be read";
                if (!reason.empty()) message += ": " + reason;
                return Fail(error, std::move(message));
            }
            if (!content.IsArray()) return Fail(error, "--ticks-file must contain a JSON array");
            for (const Json& tick : content.AsArray()) {
                if (!IsWholeNumberTick(tick)) return Fail(error, "--ticks-file must contain only whole-number ticks");
            }
            arguments->Set("ticks", std::move(content));
        } else if (auto id = IdentifierFlags().find(w); id != IdentifierFlags().end()) {
            std::int64_t number = 0;
            if (!TryParseInt64(v, &number) || number <= 0) return Fail(error, w + " must be a positive integer");
            arguments->Set(id->second, Json(static_cast<std::uint64_t>(number)));
        } else if (w == "--stream-index") {
            std::int64_t number = 0;
            if (!TryParseInt64(v, &number) || number < 0) return Fail(error, w + " must be zero or more");
            arguments->Set("stream_index", Json(number));
        } else if (auto seconds = SecondsFlags().find(w); seconds != SecondsFlags().end()) {
            double number = 0;
            // "not less than 0" lets a NaN through; the range checks refuse it later with their own message.
            if (!TryParseDouble(v, &number) || number < 0) return Fail(error, w + " must be zero or more");
            arguments->Set(seconds->second, Json(number));
        } else if (match.type == "array") {
            Json element;
            if (!ConvertFlagValue(v, w, match.itemType, &element, error)) return false;
            auto [entry, created] = lists.try_emplace(match.name, Json::MakeArray());
            entry->second.PushBack(std::move(element));
        } else {
            Json value;
            if (!ConvertFlagValue(v, w, match.type, &value, error)) return false;
            arguments->Set(match.name, std::move(value));
        }
        i += 2;
    }
    for (auto& [name, list] : lists) arguments->Set(name, std::move(list));
    return true;
}

}  // namespace wn::cli
