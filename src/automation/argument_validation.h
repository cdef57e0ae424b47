#pragma once
// Tests a tool call's arguments against the tool's input schema before the call leaves the program.
// A closed subset of JSON Schema; the first violation is reported as one English sentence that names
// the argument between backticks. Nothing is defaulted, and validation only reads the arguments.

#include <string>

#include "platform/json.h"

namespace wn::automation {

// A number with no fractional part and a magnitude up to 2^53 is a whole number, as JSON Schema reads
// it: written 5.0 or 1e2 it satisfies "integer". This rewrites each such value where the schema asks
// for an integer as an integer, so that it is checked, and forwarded, as 5 and never as 5.0.
void WholeNumbersAsIntegers(const platform::Json& schema, platform::Json* arguments);
// An integer, or a double that is such a whole number.
bool IsWholeNumber(const platform::Json& value);

// True when valid. On failure, *reason (when given) receives exactly one message; on success it is untouched.
// A schema that is not an object accepts anything.
[[nodiscard]] bool ValidateArguments(const platform::Json& schema, const platform::Json& arguments,
                                     std::string* reason = nullptr);

// The object rules and the per-type rules, with the path text that names the value under test.
[[nodiscard]] bool ValidateObject(const platform::Json& schema, const platform::Json& value, const std::string& path,
                                  std::string* reason);
[[nodiscard]] bool ValidateValue(const platform::Json& schema, const platform::Json& value, const std::string& path,
                                 std::string* reason);

// "nothing", "true or false", "a whole number", "a number", "text", "a list", "an object".
std::string DescribeJsonKind(const platform::Json& value);
// The enum entries' texts joined by ", "; empty entries leave no trace. Numbers are written by NumberText.
std::string JoinEnumValues(const platform::Json& values);
// True when a number entry of the enum equals the value as a number.
bool EnumHoldsNumber(const platform::Json& values, const platform::Json& value);
// A number as the shortest text that reads back the same, as a person wrote it: 23.976, where the JSON
// writer gives 23.975999999999999.
std::string NumberText(const platform::Json& number);

}  // namespace wn::automation
