#pragma once
// A JSON document read from a file.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/json.h"

namespace wn::platform {

// Reads a whole file (at most maxSize bytes, regular files only) and parses it.
[[nodiscard]] bool ReadJsonFile(const std::filesystem::path& path, Json* out, const Json::CancelHook& cancel,
                                std::uint64_t maxSize, std::string* error);

}  // namespace wn::platform
