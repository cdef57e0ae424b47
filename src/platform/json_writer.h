#pragma once
// The JSON text writer's pieces, for callers that write a document around values they already hold.

#include <string>
#include <string_view>

#include "platform/json.h"

namespace wn::platform {

// Appends one value / one quoted, escaped string to out.
void AppendJsonValue(std::string& out, const Json& value, int indent, int depth);
void AppendJsonString(std::string& out, std::string_view bytes);

}  // namespace wn::platform
