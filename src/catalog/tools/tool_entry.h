#pragma once
// One row of a capability group's table: everything the catalog needs to make one tool.

#include <string_view>

#include "platform/json.h"

namespace wn::catalog {

// Behaviour hints, combined with |: kChangesState alone is a tool that is neither read-only,
// idempotent, destructive, nor returns images.
inline constexpr unsigned kChangesState = 0;
inline constexpr unsigned kReadOnly = 1u << 0;
inline constexpr unsigned kIdempotent = 1u << 1;
inline constexpr unsigned kDestructive = 1u << 2;
inline constexpr unsigned kReturnsImages = 1u << 3;

using SchemaBuilder = platform::Json (*)();

struct ToolEntry {
    std::string_view name;
    std::string_view title;
    unsigned hints = kChangesState;
    SchemaBuilder schema = nullptr;
    std::string_view description;
};

}  // namespace wn::catalog
