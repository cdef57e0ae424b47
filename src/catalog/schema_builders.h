#pragma once
// Typed builders of the closed JSON-Schema dialect of every tool input schema.
// Every fragment has "type"; integers and numbers always carry "minimum", arrays "items" and
// "minItems", objects "additionalProperties": false. "description", "maximum", "maxItems",
// "uniqueItems" and "required" are written only when they say something. No other keyword is written.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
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
platform::Json NumberSchema(double minimum, std::optional<double> maximum = std::nullopt,
                            std::string description = {});
// "enum" is written even when the list is empty; values keep the given order.
platform::Json StringEnumSchema(std::vector<std::string> values, std::string description = {});
platform::Json ArraySchema(platform::Json items, std::uint64_t minItems,
                           std::optional<std::uint64_t> maxItems = std::nullopt, bool uniqueItems = false,
                           std::string description = {});
// A closed object; "required" keeps the given order and is left out when empty.
platform::Json ObjectSchema(platform::Json properties, std::vector<std::string> required = {});
// The schema of a tool without arguments: no "properties" member at all.
platform::Json EmptyObjectSchema();

// A properties object from name/schema pairs, for tables that read like the schema they build.
platform::Json Properties(std::initializer_list<std::pair<std::string, platform::Json>> members);

}  // namespace wn::catalog
