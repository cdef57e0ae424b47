#pragma once
// Calls the command line turns away before they reach the editor, each with a message that points to the
// tool meant: misuses known well enough to answer better than the schema would.

#include "platform/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wn::cli {

// The message when the option words of a call of this tool are refused, as they are typed.
[[nodiscard]] std::optional<std::string_view> RefusalOfWords(std::string_view tool,
                                                             const std::vector<std::string>& words);

// The message when the parsed arguments of a call of this tool are refused.
[[nodiscard]] std::optional<std::string_view> RefusalOfArguments(std::string_view tool,
                                                                 const platform::Json& arguments);

}  // namespace wn::cli
