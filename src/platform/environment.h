#pragma once
// Process environment in UTF-8, the same on both platforms.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wn::platform {

// The variable's value, or none when it is not set.
std::optional<std::string> GetEnvironmentUtf8(const std::string& name);
// Every entry as (name, value). On Windows a name may begin with "=".
std::vector<std::pair<std::string, std::string>> ListEnvironment();
[[nodiscard]] bool SetEnvironmentUtf8(const std::string& name, const std::string& value);
[[nodiscard]] bool UnsetEnvironmentUtf8(const std::string& name);

// Switches console output to UTF-8 where the platform has code pages.
void SetConsoleOutputUtf8();

}  // namespace wn::platform
