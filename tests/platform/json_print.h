#pragma once
// Lets GoogleTest show a Json as its text in failure messages.

#include "platform/json.h"

#include <ostream>

namespace wn::platform {
inline void PrintTo(const Json& value, std::ostream* out) {
    *out << value.Dump();
}
}  // namespace wn::platform
