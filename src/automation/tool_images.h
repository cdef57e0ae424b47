#pragma once
// Writes the images of a tool result to files that overwrite nothing, and lists their paths.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "automation/tool_types.h"
#include "platform/json.h"

namespace wn::automation {

// savedPaths receives an array of the written paths (UTF-8, native form). True when every image
// was written. Each image gets a name nothing holds yet, also against other processes saving into
// the same folder at once. On failure the images this call wrote are removed and the array is empty.
[[nodiscard]] bool SaveToolImages(std::string_view tool, const std::vector<ToolImage>& images,
                                  const std::filesystem::path& outputDirectory, platform::Json* savedPaths,
                                  std::string* error = nullptr);

}  // namespace wn::automation
