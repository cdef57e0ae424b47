#pragma once
// Typed builders of the closed JSON-Schema dialect of every tool input schema.
// Every fragment has "type"; integers and numbers always carry "minimum", arrays "items" and
// "minItems", objects "additionalProperties": false. "description", "maximum", "maxItems",
// "uniqueItems" and "required" are written only when they say something. No other keyword is written.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json.h"

namespace wn::catalog {

platform::Json StringSchema(std::string description = {});
platform::Json BooleanSchema(std::string description = {});
// Bounds are stored as 64-bit integers, so every bound prints as an integer.
platform::Json IntegerSchema(std::int64_t minimum, std::optional<std::int64_t> maximum = std::nullopt,
                             std::string description = {});
// Bounds are stored as doubles, also when they are whole numbers.
platform::Json NumberSchema(double minimum, std::optional<double> maximum = std::nullopt, std::string description = {});
// "enum" is written even when the list is empty; values keep the given order.
platform::Json StringEnumSchema(std::initializer_list<std::string_view> values, std::string description = {});
platform::Json StringEnumSchema(const std::vector<std::string>& values, std::string description = {});
platform::Json ArraySchema(platform::Json items, std::uint64_t minItems,
                           std::optional<std::uint64_t> maxItems = std::nullopt, bool uniqueItems = false,
                           std::string description = {});
// Named-option forms of the same three builders, so a property reads like its row:
//   IntegerSchema({.minimum = 1, .maximum = 4096, .text = "…"})
//   ArraySchema(ClipIdProperty(), {.minItems = 1, .uniqueItems = true, .text = "…"})
struct IntegerOptions {
    std::int64_t minimum = 0;
    std::optional<std::int64_t> maximum = std::nullopt;
    std::string text = {};
};
struct NumberOptions {
    double minimum = 0.0;
    std::optional<double> maximum = std::nullopt;
    std::string text = {};
};
struct ArrayOptions {
    std::uint64_t minItems = 0;
    std::optional<std::uint64_t> maxItems = std::nullopt;
    bool uniqueItems = false;
    std::string text = {};
};
platform::Json IntegerSchema(IntegerOptions options);
platform::Json NumberSchema(NumberOptions options);
platform::Json ArraySchema(platform::Json items, ArrayOptions options);

// A closed object; "required" keeps the given order and is left out when empty. A required property's
// description loses its closing sentence about leaving the argument out (omission_sentences.h).
platform::Json ObjectSchema(platform::Json properties, std::initializer_list<std::string_view> required = {});
platform::Json ObjectSchema(platform::Json properties, const std::vector<std::string>& required);
// The schema of a tool without arguments: no "properties" member at all.
platform::Json EmptyObjectSchema();
// Also a tool without arguments, but with an empty "properties" object; clients see both forms.
platform::Json NoPropertiesSchema();

// One row of a properties table. The schema is mutable so that Properties can move it out of the
// table (an initializer list only hands out const elements) instead of copying every fragment.
struct PropertyRow {
    std::string_view name;
    mutable platform::Json schema;
};

// A properties object from name/schema rows, for tables that read like the schema they build.
platform::Json Properties(std::initializer_list<PropertyRow> members);

}  // namespace wn::catalog
