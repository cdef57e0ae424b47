/*
 * Checks tool-call arguments against a subset of JSON Schema and turns the first mismatch into a
 * plain-English reason. ValidateArguments treats the top level as an object named arguments.
 * ValidateObject and ValidateArray descend through ValidateValue, which dispatches on the schema's
 * type and extends the path with a quoted key or a 1-based item number. A whole double where the
 * schema asks for an integer is judged as that integer, and two integers are compared exactly.
 * WholeNumbersAsIntegers follows the same schema shape separately from validation and rewrites
 * such doubles into integers, copying only the containers it changes.
 */
#include "automation/argument_validation.h"

#include "platform/failure.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>

namespace wn::automation {

using platform::Fail;
using platform::Json;

namespace {

constexpr char kTick = '`';

// Wraps a name in backticks for messages, so clip_id becomes `clip_id`.
std::string Quoted(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text += kTick;
    text += name;
    text += kTick;
    return text;
}

// -1, 0 or 1 as value is below, equal to or above bound. Two integers are compared exactly, so a
// value one past a bound near 2^62 is not rounded onto it; anything else is compared as doubles.
int CompareNumber(const Json& value, double x, const Json& bound) {
    const bool valueInteger = value.IsInteger();
    if (valueInteger && bound.IsInteger()) {
        // Only the Int64 kind can hold a negative value, so a Uint64 value always counts as
        // non-negative here.
        const bool valueNegative = value.GetKind() == Json::Kind::Int64 && value.AsInt64() < 0;
        const bool boundNegative = bound.GetKind() == Json::Kind::Int64 && bound.AsInt64() < 0;
        // Differing signs decide the result at once, without a cast that could overflow.
        if (valueNegative != boundNegative) return valueNegative ? -1 : 1;
        if (valueNegative) {
            const std::int64_t a = value.AsInt64();
            const std::int64_t b = bound.AsInt64();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        // Both sides are non-negative here, so comparing them as unsigned also covers values above
        // the int64 range.
        const std::uint64_t a = value.AsUint64();
        const std::uint64_t b = bound.AsUint64();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // Every other pairing is compared as doubles, such as value 3 against bound 2.5, or a double
    // value against an integer bound.
    const double limit = bound.AsDouble(0.0);
    return x < limit ? -1 : (x > limit ? 1 : 0);
}

}  // namespace

// Matches by numeric value as doubles, so 24 matches 24.0; enum entries that are not numbers never
// match.
bool EnumHoldsNumber(const Json& values, const Json& value) {
    for (const Json& allowed : values.AsArray()) {
        if (allowed.IsNumber() && value.IsNumber() && allowed.AsDouble(0.0) == value.AsDouble(0.0)) return true;
    }
    return false;
}

// Integers and non-finite values are written by Dump; a finite double is written by std::to_chars
// in the shortest form that reads back to the same double, which fits the 32-byte buffer.
std::string NumberText(const Json& number) {
    const double x = number.AsDouble(0.0);
    if (number.GetKind() != Json::Kind::Double || !std::isfinite(x)) return number.Dump();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

namespace {

// A double that JSON Schema counts as an integer, and that a double holds exactly: 2^53 is the largest
// bound below which every integer is a double.
bool IsWholeDouble(const Json& value) {
    if (value.GetKind() != Json::Kind::Double) return false;
    const double x = value.AsDouble(0.0);
    constexpr double kLargestExact = 9007199254740992.0;
    return std::isfinite(x) && std::trunc(x) == x && std::fabs(x) <= kLargestExact;
}

// Only called on values that IsWholeDouble accepts, whose magnitude of at most 2^53 fits int64, so
// the cast is exact.
Json AsInteger(const Json& wholeDouble) {
    return Json(static_cast<std::int64_t>(wholeDouble.AsDouble(0.0)));
}

// True with *out set when the value holds a whole double where the schema asks for an integer.
bool RewriteWholeNumbers(const Json& schema, const Json& value, Json* out) {
    // Returns false and leaves *out untouched when nothing would change, so callers copy the
    // arguments only when a rewrite happened.
    if (!schema.IsObject()) return false;
    const std::string_view type = schema.Get("type").StringView();
    if (type == "integer") {
        if (!IsWholeDouble(value)) return false;
        *out = AsInteger(value);
        return true;
    }
    // Finds the first element that changes. Elements before it are copied as they are, since they
    // were already tested, and elements after it are tested again while the new array is built.
    // With items of type integer, [1, 2.0, 3.5] becomes [1, 2, 3.5].
    if (type == "array" && value.IsArray()) {
        const Json& items = schema.Get("items");
        const Json::Array& elements = value.AsArray();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            Json first;
            if (!RewriteWholeNumbers(items, elements[i], &first)) continue;
            Json rewritten = Json::MakeArray();
            for (std::size_t k = 0; k < elements.size(); ++k) {
                Json element;
                if (k == i) {
                    rewritten.PushBack(std::move(first));
                } else if (k > i && RewriteWholeNumbers(items, elements[k], &element)) {
                    rewritten.PushBack(std::move(element));
                } else {
                    rewritten.PushBack(elements[k]);
                }
            }
            *out = std::move(rewritten);
            return true;
        }
        return false;
    }
    if (type == "object" && value.IsObject()) {
        const Json& properties = schema.Get("properties");
        if (!properties.IsObject()) return false;
        bool changed = false;
        for (const auto& [key, member] : value.AsObject()) {
            Json rewritten;
            if (!RewriteWholeNumbers(properties.Get(key), member, &rewritten)) continue;
            // The object is copied once, on the first changed member, and each changed member then
            // replaces its own entry in the copy.
            if (!changed) *out = value;
            changed = true;
            out->Set(key, std::move(rewritten));
        }
        return changed;
    }
    return false;
}

bool ValidateNumber(const Json& schema, const Json& given, const std::string& path, bool integer, std::string* reason) {
    // A whole number written as a double is tested, and named in messages, as the integer it is.
    const Json whole = integer && IsWholeDouble(given) ? AsInteger(given) : Json();
    const Json& value = whole.IsNull() ? given : whole;
    const char* word = integer ? "a whole number" : "a number";
    const bool rightKind = integer ? value.IsInteger() : value.IsNumber();
    // Under an integer schema, 2.5 fails here as a number given where a whole number is taken.
    if (!rightKind) {
        return Fail(reason, path + " takes " + word + ", and got " + DescribeJsonKind(value) + ".");
    }
    const double x = value.AsDouble(0.0);
    // Integers are always finite, so this check only rejects doubles that are not finite.
    if (!std::isfinite(x)) {
        return Fail(reason, path + " takes a finite " + (integer ? "whole number" : "number") + ".");
    }
    if (schema.Contains("minimum")) {
        const Json& minimum = schema.Get("minimum");
        // Bounds are inclusive, because only a result below 0 fails: minimum 1 admits 1 and
        // rejects 0.
        if (CompareNumber(value, x, minimum) < 0) {
            return Fail(reason, path + " takes " + word + " no smaller than " + minimum.Dump() + ", and got " +
                                    value.Dump() + ".");
        }
    }
    if (schema.Contains("maximum")) {
        const Json& maximum = schema.Get("maximum");
        if (CompareNumber(value, x, maximum) > 0) {
            return Fail(reason, path + " takes " + word + " no larger than " + maximum.Dump() + ", and got " +
                                    value.Dump() + ".");
        }
    }
    // A number may also be limited to a list (a frame rate, say): compared by value, so 24 matches 24.0.
    const Json& values = schema.Get("enum");
    // The enum is tested after the bounds, so a value that breaks both is reported for the bound.
    if (values.IsArray() && !EnumHoldsNumber(values, value)) {
        return Fail(reason, path + " takes one of " + JoinEnumValues(values) + ", and got " + NumberText(value) + ".");
    }
    return true;
}

bool ValidateString(const Json& schema, const Json& value, const std::string& path, std::string* reason) {
    if (!value.IsString()) {
        return Fail(reason, path + " takes text, and got " + DescribeJsonKind(value) + ".");
    }
    const Json& values = schema.Get("enum");
    if (!values.IsArray()) return true;
    const std::string_view text = value.StringView();
    for (const Json& allowed : values.AsArray()) {
        // Matching is by exact text, so case and spacing must agree.
        if (allowed.AsString() == text) return true;
    }
    return Fail(reason, path + " takes one of " + JoinEnumValues(values) + ", and got " + Quoted(text) + ".");
}

bool ValidateArray(const Json& schema, const Json& value, const std::string& path, std::string* reason) {
    if (!value.IsArray()) {
        return Fail(reason, path + " takes a list, and got " + DescribeJsonKind(value) + ".");
    }
    const Json::Array& elements = value.AsArray();
    const auto count = static_cast<std::int64_t>(elements.size());
    // minItems and maxItems are read as int64 and compared with the element count; a count equal
    // to either limit passes.
    if (schema.Contains("minItems") && count < schema.Get("minItems").AsInt64(0)) {
        return Fail(reason, path + " needs at least " + schema.Get("minItems").Dump() + " and got " +
                                std::to_string(count) + ".");
    }
    if (schema.Contains("maxItems") && count > schema.Get("maxItems").AsInt64(0)) {
        return Fail(reason, path + " takes at most " + schema.Get("maxItems").Dump() + " and got " +
                                std::to_string(count) + ".");
    }
    if (schema.Get("uniqueItems").AsBool(false)) {
        // Elements written alike count as equal: 1 and 1.0, or two objects with the same members.
        std::set<std::string, std::less<>> seen;
        for (const Json& element : elements) {
            std::string text = element.Dump();
            if (!seen.insert(text).second) {
                return Fail(reason, path + " lists " + text + " more than once.");
            }
        }
    }
    const Json& items = schema.Get("items");
    // Each element is checked against items with a 1-based label such as `tags` item 2, and the
    // loop stops at the first failure; if items is not an object, every element passes.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!ValidateValue(items, elements[i], path + " item " + std::to_string(i + 1), reason)) return false;
    }
    return true;
}

}  // namespace

// Gives the words that follow got in messages; the return after the switch covers any kind outside
// the listed ones.
std::string DescribeJsonKind(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null:
            return "nothing";
        case Json::Kind::Bool:
            return "true or false";
        case Json::Kind::Int64:
        case Json::Kind::Uint64:
            return "a whole number";
        case Json::Kind::Double:
            return "a number";
        case Json::Kind::String:
            return "text";
        case Json::Kind::Array:
            return "a list";
        case Json::Kind::Object:
            return "an object";
    }
    return "a value";
}

std::string JoinEnumValues(const Json& values) {
    std::string joined;
    for (const Json& entry : values.AsArray()) {
        const std::string text = entry.IsNumber() ? NumberText(entry) : entry.AsString();
        // Entries whose text is empty are left out, and commas go only between kept entries, so
        // ["24", 25.5] gives 24, 25.5.
        if (text.empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += text;
    }
    return joined;
}

bool ValidateObject(const Json& schema, const Json& value, const std::string& path, std::string* reason) {
    if (!value.IsObject()) {
        return Fail(reason, path + " takes an object, and got " + DescribeJsonKind(value) + ".");
    }
    const Json& properties = schema.Get("properties");
    // The object is closed only when additionalProperties is present and AsBool(true) reads it as
    // false; otherwise unknown keys pass and are skipped below.
    const bool closed = schema.Contains("additionalProperties") && !schema.Get("additionalProperties").AsBool(true);
    if (closed) {
        // The first unknown key fails, and the message lists the known names in the order
        // properties holds them.
        for (const auto& [key, member] : value.AsObject()) {
            if (properties.IsObject() && properties.Contains(key)) continue;
            std::string message = "There is no argument named " + Quoted(key) + ".";
            if (properties.Size() > 0) {
                message += " It takes: ";
                bool first = true;
                for (const auto& [name, property] : properties.AsObject()) {
                    if (!first) message += ", ";
                    message += name;
                    first = false;
                }
                message += ".";
            } else {
                message += " This tool takes none.";
            }
            return Fail(reason, std::move(message));
        }
    }
    // Required names are checked after unknown keys and before any member's type, and their
    // message names the key without the path.
    for (const Json& entry : schema.Get("required").AsArray()) {
        const std::string name = entry.AsString();
        if (!value.Contains(name)) return Fail(reason, Quoted(name) + " is required.");
    }
    if (!properties.IsObject()) return true;
    for (const auto& [key, member] : value.AsObject()) {
        if (!properties.Contains(key)) continue;
        // A member is labelled by its quoted key alone, so a message about a nested member does
        // not show the outer path.
        if (!ValidateValue(properties.Get(key), member, Quoted(key), reason)) return false;
    }
    return true;
}

bool ValidateValue(const Json& schema, const Json& value, const std::string& path, std::string* reason) {
    // A schema that is not an object, or one whose type is none of the six handled below, accepts
    // any value.
    if (!schema.IsObject()) return true;
    const std::string type = schema.Get("type").AsString();
    if (type == "object") return ValidateObject(schema, value, path, reason);
    if (type == "integer") return ValidateNumber(schema, value, path, true, reason);
    if (type == "number") return ValidateNumber(schema, value, path, false, reason);
    if (type == "boolean") {
        if (value.IsBool()) return true;
        return Fail(reason, path + " takes true or false, and got " + DescribeJsonKind(value) + ".");
    }
    if (type == "string") return ValidateString(schema, value, path, reason);
    if (type == "array") return ValidateArray(schema, value, path, reason);
    return true;
}

// True for the integer kinds and for doubles that IsWholeDouble accepts, so 3.0 counts, while 2^60
// written as a double does not.
bool IsWholeNumber(const Json& value) {
    return value.IsInteger() || IsWholeDouble(value);
}

// A null pointer is ignored, and arguments is replaced only when at least one whole double was
// rewritten.
void WholeNumbersAsIntegers(const Json& schema, Json* arguments) {
    Json rewritten;
    if (arguments != nullptr && RewriteWholeNumbers(schema, *arguments, &rewritten)) *arguments = std::move(rewritten);
}

// A schema that is not an object accepts any arguments; otherwise the arguments must be an object,
// which messages call arguments.
bool ValidateArguments(const Json& schema, const Json& arguments, std::string* reason) {
    if (!schema.IsObject()) return true;
    return ValidateObject(schema, arguments, "arguments", reason);
}

}  // namespace wn::automation
