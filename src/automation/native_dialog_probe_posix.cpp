#include "automation/native_dialog_probe.h"

namespace wn::automation {

// No native windows to enumerate here.
std::optional<std::string> FindPlatformNativeDialog(std::uint32_t) {
    return std::nullopt;
}

}  // namespace wn::automation
