#pragma once
// Every response line stays within the line limit the server applies to its own input: clients drop
// the connection on a longer line, which would end the whole session.

#include <string>

#include "platform/json.h"

namespace wn::automation {

// Appends the compact text of a response (no line end), made to fit link::kLinkMessageLimit:
// - a tool result that would not fit written twice is written once, as its text item (no tool
//   declares an output schema, so "structuredContent" may be left out);
// - a tool result whose text item alone would not fit fails with "response_too_large", and so does a
//   resource read whose contents would not fit; both name the size and the limit;
// - an error message that would not fit is cut short;
// - a response whose id alone would not fit is answered as an invalid request, without the id.
void AppendResponseLine(std::string& out, const platform::Json& response);

}  // namespace wn::automation
